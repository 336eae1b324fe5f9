/*
 * Keeps the checked flag here and pushes it to the QAction, which must not be null, at
 * construction and in SetChecked.
 */
#include "QtMenuItem.h"

namespace DuzezEvivaDiroduv::qt {

QtMenuItem::QtMenuItem(platform::MenuId id, std::string name, std::string caption, QAction* action)
    : id_(id), name_(std::move(name)), caption_(std::move(caption)), action_(action) {
    action_->setCheckable(true);
    Sync();
}

void QtMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    Sync();
}

void QtMenuItem::Sync() { action_->setChecked(checked_); }

}  // namespace DuzezEvivaDiroduv::qt
