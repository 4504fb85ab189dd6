// Changes to the manner of output that undo themselves.
#pragma once

#include "foundation/support/video/bios_video.h"
#include "foundation/support/video/styles.h"

namespace quastell {

/// Gives the cursor a shape for as long as it lives.
class ScopedCursor {
public:
    explicit ScopedCursor(CursorType type) : previous_(VIDSETCSR(type)) {}
    ScopedCursor(const ScopedCursor&) = delete;
    ScopedCursor& operator=(const ScopedCursor&) = delete;
    ~ScopedCursor() { VIDSETCSR(previous_); }

private:
    CursorType previous_;
};

/// Sets the on/off bits of the current style slot for as long as it lives.
class ScopedStyleBits {
public:
    explicit ScopedStyleBits(int bits) : slot_(VSTGETCUR()), previous_(VSTSETATTR(bits)) {}
    ScopedStyleBits(const ScopedStyleBits&) = delete;
    ScopedStyleBits& operator=(const ScopedStyleBits&) = delete;
    ~ScopedStyleBits() {
        const ScopedStyle style(slot_);
        VSTSETATTR(previous_);
    }

private:
    int slot_;
    int previous_;
};

} // namespace quastell
