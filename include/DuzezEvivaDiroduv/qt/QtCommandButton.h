// The zoom reset button.
#pragma once

#include <QPushButton>
#include <functional>

#include "DuzezEvivaDiroduv/platform/ControlSite.h"
#include "QtConstituent.h"

namespace DuzezEvivaDiroduv::qt {

class QtCommandButton : public QtConstituent<QPushButton, platform::CommandButton> {
public:
    QtCommandButton(QWidget* parent, float tppX, float tppY, std::function<void()> clicked);
    std::string Caption() const override { return text().toStdString(); }
    // The user clicks it (the same as a real click).
    void UserClick() { clicked_(); }

private:
    std::function<void()> clicked_;
};

}  // namespace DuzezEvivaDiroduv::qt
