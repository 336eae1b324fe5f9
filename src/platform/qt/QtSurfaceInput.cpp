/*
 * Translates Qt's mouse, key and wheel events into calls on one sink, each tagged with the
 * surface's id. Buttons, modifiers and keys become small numeric codes, and positions are scaled
 * by tppX_ and tppY_ on the way. A standard exception thrown by the sink is logged here, since it
 * must not unwind through Qt's event dispatch; the event then counts as delivered. The mouse
 * handlers share releaseEndsDoubleClick_, which carries the knowledge of a double click from its
 * second press to the release after it.
 */
#include "QtSurfaceInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <QtDebug>
#include <exception>

namespace DuzezEvivaDiroduv::qt {

// Takes a mask, so it serves both the one button that changed and the set of buttons held: left
// and right together give 1 | 2 = 3. Buttons other than these three add nothing.
int16_t ButtonCode(int b) {
    int16_t code = 0;
    if (b & Qt::LeftButton) code |= 1;
    if (b & Qt::RightButton) code |= 2;
    if (b & Qt::MiddleButton) code |= 4;
    return code;
}

int16_t ShiftCode(int m) {
    int16_t code = 0;
    if (m & Qt::ShiftModifier) code |= 1;
    if (m & Qt::ControlModifier) code |= 2;
    if (m & Qt::AltModifier) code |= 4;
    return code;
}

// Returns 0 for a key without a code, which the callers take as "send no KeyDown or KeyUp".
int16_t VirtualKeyCode(int key, bool keypad) {
    // Must come before the general digit test: keypad 5 is 96 + 5 = 101, while the 5 of the main
    // row keeps Qt's own value, 53.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(96 + key - Qt::Key_0);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<int16_t>(key);  // the same codes on both sides
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<int16_t>(112 + key - Qt::Key_F1);
    // Qt names a key by the character it produces, so the shifted and unshifted characters of one
    // key share a code here: colon and semicolon both give 186. Where the keypad has the same
    // character, the flag decides.
    switch (key) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
        case Qt::Key_Clear: return 12;
        case Qt::Key_Return: case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Print: return 44;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Help: return 47;
        case Qt::Key_Asterisk: return keypad ? 106 : 56;
        case Qt::Key_Plus: return keypad ? 107 : 187;
        case Qt::Key_Minus: return keypad ? 109 : 189;
        case Qt::Key_Period: return keypad ? 110 : 190;
        case Qt::Key_Slash: return keypad ? 111 : 191;
        case Qt::Key_NumLock: return 144;
        case Qt::Key_ScrollLock: return 145;
        case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
        case Qt::Key_Equal: return 187;
        case Qt::Key_Comma: case Qt::Key_Less: return 188;
        case Qt::Key_Underscore: return 189;
        case Qt::Key_Greater: return 190;
        case Qt::Key_Question: return 191;
        case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
        case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
        case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
        case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
        case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
        default: return 0;
    }
}

// The meaning of `button` is the caller's: the button that changed, or for a move all those held.
void SurfaceInput::Mouse(MouseEventKind kind, int16_t button, QMouseEvent* e) {
    const QPointF p = e->position();
    try {
        sink_.DeliverMouse(id_, kind, button, ShiftCode(e->modifiers()),
                           static_cast<float>(p.x() * tppX_), static_cast<float>(p.y() * tppY_));
    } catch (const std::exception& ex) {
        qWarning("DuzezEvivaDiroduv: error in a mouse event handler: %s", ex.what());
    }
}

void SurfaceInput::Key(KeyEventKind kind, int16_t code, int16_t shift) {
    try {
        sink_.DeliverKey(id_, kind, code, shift);
    } catch (const std::exception& ex) {
        qWarning("DuzezEvivaDiroduv: error in a key event handler: %s", ex.what());
    }
}

void SurfaceInput::MousePress(QMouseEvent* e) {
    // A plain press starts afresh, so a flag left by a double click whose release never came
    // cannot swallow this press's Click.
    releaseEndsDoubleClick_ = false;
    Mouse(MouseEventKind::MouseDown, ButtonCode(e->button()), e);
}

void SurfaceInput::MouseRelease(QMouseEvent* e) {
    const int16_t button = ButtonCode(e->button());
    // MouseUp goes out before Click. A full double click thus reads MouseDown, MouseUp, Click,
    // DblClick, MouseUp.
    Mouse(MouseEventKind::MouseUp, button, e);
    // The release that ends a double click is not a click of its own.
    if (releaseEndsDoubleClick_) {
        releaseEndsDoubleClick_ = false;
        return;
    }
    Mouse(MouseEventKind::Click, button, e);
}

void SurfaceInput::MouseMove(QMouseEvent* e) {
    // For a move Qt's button() is empty; buttons() holds what is pressed during it.
    Mouse(MouseEventKind::MouseMove, ButtonCode(e->buttons()), e);
}

void SurfaceInput::MouseDoubleClick(QMouseEvent* e) {
    // The second press of a double click arrives as this event alone: the
    // platform reports it as DblClick, followed by the release's MouseUp.
    releaseEndsDoubleClick_ = true;
    Mouse(MouseEventKind::DblClick, ButtonCode(e->button()), e);
}

void SurfaceInput::KeyPress(QKeyEvent* e) {
    const int16_t shift = ShiftCode(e->modifiers());
    const int16_t code = VirtualKeyCode(e->key(), e->modifiers() & Qt::KeypadModifier);
    // KeyDown and KeyPress are decided separately: the A key without Shift sends KeyDown 65 and
    // then KeyPress 97, while an arrow key, having no text, sends KeyDown alone. Auto-repeated
    // presses pass through here too.
    if (code) Key(KeyEventKind::KeyDown, code, shift);
    const QString text = e->text();
    // Just the first UTF-16 unit is looked at, and one of 256 or above sends no KeyPress.
    if (!text.isEmpty() && text.at(0).unicode() < 256)
        Key(KeyEventKind::KeyPress, static_cast<int16_t>(text.at(0).unicode()), shift);
}

void SurfaceInput::KeyRelease(QKeyEvent* e) {
    // Qt sends a release before each repeated press; dropping these leaves one KeyUp for a held
    // key, when it is really let go.
    if (e->isAutoRepeat()) return;
    const int16_t code = VirtualKeyCode(e->key(), e->modifiers() & Qt::KeypadModifier);
    if (code) Key(KeyEventKind::KeyUp, code, ShiftCode(e->modifiers()));
}

}  // namespace DuzezEvivaDiroduv::qt

namespace DuzezEvivaDiroduv::qt {

// Eighths of a degree, 120 a notch, as the platform counts them.
void SurfaceInput::Wheel(QWheelEvent* e) {
    // Clamped before the cast below, so that a huge turn keeps its direction instead of wrapping
    // to the other sign.
    const int delta = std::clamp(e->angleDelta().y(), -32768, 32767);
    // A purely horizontal turn has no vertical part and is not reported.
    if (delta == 0) return;
    const QPointF p = e->position();
    try {
        sink_.DeliverWheel(id_, static_cast<int16_t>(delta), ShiftCode(e->modifiers()),
                           static_cast<float>(p.x() * tppX_), static_cast<float>(p.y() * tppY_));
    } catch (const std::exception& ex) {
        qWarning("DuzezEvivaDiroduv: error in a wheel event handler: %s", ex.what());
    }
}

}  // namespace DuzezEvivaDiroduv::qt
