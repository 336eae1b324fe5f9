/*
 * Checks the static registry that maps device handles to device pointers, with separate number
 * ranges for host and internal devices. The registry outlives each test, so handles are compared
 * with one another rather than with fixed numbers.
 */
#include <gtest/gtest.h>

#include "platform/record/RecordingDeviceContext.h"

using namespace DuzezEvivaDiroduv::platform;

TEST(DeviceContextRegistry, HostHandlesCountUpAndInternalOnesStayApart) {
    RecordingDeviceContext a, b, c;
    DcHandle ha = DeviceContextRegistry::RegisterHost(&a);
    // Registered between the two host devices on purpose: hb is still ha + 1, so an internal
    // registration uses up no host number.
    DcHandle hi = DeviceContextRegistry::RegisterInternal(&c);
    DcHandle hb = DeviceContextRegistry::RegisterHost(&b);
    EXPECT_GE(ha, 1);
    EXPECT_EQ(hb, ha + 1);
    EXPECT_GT(hi, 1 << 24);
    EXPECT_EQ(DeviceContextRegistry::Find(ha), &a);
    EXPECT_EQ(DeviceContextRegistry::Find(hb), &b);
    EXPECT_EQ(DeviceContextRegistry::Find(hi), &c);

    DeviceContextRegistry::Unregister(ha);
    // Removing one handle leaves its neighbour hb findable.
    EXPECT_EQ(DeviceContextRegistry::Find(ha), nullptr);
    EXPECT_EQ(DeviceContextRegistry::Find(hb), &b);
    EXPECT_GT(DeviceContextRegistry::RegisterHost(&a), hb);  // a handle is never handed out twice
    DeviceContextRegistry::Unregister(hb);
    DeviceContextRegistry::Unregister(hi);
}

TEST(DeviceContextRegistry, UnknownHandlesFindNothing) {
    for (DcHandle h : {0, -5, 12345, 0x7FFFFFFF}) EXPECT_EQ(DeviceContextRegistry::Find(h), nullptr) << h;
    // A null device gets 0, a number that Find resolves to nothing.
    EXPECT_EQ(DeviceContextRegistry::RegisterHost(nullptr), 0);
    DeviceContextRegistry::Unregister(777);  // harmless
}
