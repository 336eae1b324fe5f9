// An item of the control's pop-up menu, shown as an action of a QMenu. The
// check mark is the item's own state: choosing an item never toggles it.
#pragma once

#include <QAction>
#include <string>

#include "DuzezEvivaDiroduv/platform/ControlSite.h"

namespace DuzezEvivaDiroduv::qt {

class QtMenuItem : public platform::MenuItem {
public:
    QtMenuItem(platform::MenuId id, std::string name, std::string caption, QAction* action);
    std::string Name() const override { return name_; }
    std::string Caption() const override { return caption_; }
    bool Checked() const override { return checked_; }
    void SetChecked(bool checked) override;
    platform::MenuId Id() const { return id_; }
    QAction* action() const { return action_; }
    // Puts the action's check mark back to the item's state (after the menu ran).
    void Sync();

private:
    platform::MenuId id_;
    std::string name_, caption_;
    QAction* action_;  // owned by the menu
    bool checked_ = false;
};

}  // namespace DuzezEvivaDiroduv::qt
