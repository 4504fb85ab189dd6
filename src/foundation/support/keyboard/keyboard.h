// Reading keys. A key passes four replaceable stages on its way to the program: the low-level routines, an input
// source, a preprocessor and a window hook. While the program waits, the background tasks run.
//
// This header brings the whole keyboard layer with it.
#pragma once

#include "foundation/support/keyboard/background_tasks.h"
#include "foundation/support/keyboard/bios_keys.h"
#include "foundation/support/keyboard/key_codes.h"

#include <functional>
#include <optional>

namespace quastell {

/// Waits for a key. The only kind of wait that is handed a key of a key script.
KBCODE KBNEC();

/// Runs every background task once, then tells whether a key is ready.
bool KBRDY();

/// Runs every background task once, then gives the next key without taking it.
std::optional<KBCODE> KBPEEK();

/// Waits up to so many hundredths of a second for a key to be ready. A key script's next key counts as ready at once,
/// though only the next KBNEC takes it, so that nothing in between can swallow it.
bool KBRDYTMO(int hundredths);

/// The key that is pressed within so many hundredths of a second, or the key script's next key.
std::optional<KBCODE> KBNECTMO(int hundredths);

/// Where keys come from.
struct KeyRoutines {
    std::function<KBCODE()> read;
    std::function<bool()> ready;
    std::function<std::optional<KBCODE>()> peek;
};

/// Installs the low-level routines. At start they are KBSTDNEC, KBDOSHIT and KBBIOSPEEK.
void KBSETNEC(KeyRoutines routines);

/// The default low-level read: keys of standard input without its line feeds, and once that is used up or sends a
/// Ctrl-Z, the BIOS keyboard for good.
KBCODE KBSTDNEC();

/// A further source of keys, which is asked before the low-level routines.
class KeySource {
public:
    virtual ~KeySource() = default;
    virtual bool ready() = 0;
    /// Takes a key; no_key when there is none.
    virtual KBCODE read() = 0;
    virtual std::optional<KBCODE> peek() = 0;
};

/// Installs the input source (null for none), which the caller keeps alive. Returns the previous one.
KeySource* KBSETINP(KeySource* source);

/// Gives the key to deliver in place of the one read; no_key swallows it.
using KeyFilter = std::function<KBCODE(KBCODE)>;

/// Installs the preprocessor, which sees every key read, even no_key. Returns the previous one.
KeyFilter KBPREPRC(KeyFilter preprocessor);

/// Installs the window hook, which sees every key that the preprocessor lets through.
void _KBSETWND(KeyFilter hook);

} // namespace quastell
