/*
 * Tests the way from raw input to keys and drawing positions, and from drawing calls to driver
 * operations. Key presses, mouse movements and tablet readings pass through an event queue with
 * masks, a dispatcher and the hot key filter before a reader gets them. On the output side a
 * recording driver logs the calls it receives, written as the operation, a colon and four numbers.
 * calls() hands over that log and empties it, so tests call it to discard what opening a display
 * has sent.
 */
#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/ui/input/digitizer.h"
#include "foundation/ui/input/graphics.h"
#include "foundation/ui/input/hot_keys.h"
#include "foundation/ui/input/input_layer.h"
#include "foundation/ui/input/mouse.h"
#include "foundation/ui/ui_test.h"
#include "support/recording_driver.h"

namespace quastell::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Input : testing::Test {
    platform::ScriptedMachine machine;
};

TEST_F(Input, TheMasksAndTheQueuesSizeDecideWhichEventsArrive) {
    // No mask has been set yet, so the event is dropped and not kept for later.
    event_post({EventType::key, {'a'}});
    EXPECT_EQ(event_count(), 0);

    event_set_masks(all_events);
    // An unknown type is refused even with the masks open. If it took a place, the queue of 40
    // would be full before the key with number 39 arrived.
    event_post({static_cast<EventType>(99)});
    for (int number = 0; number < 50; ++number)
        event_post({number == 39 ? EventType::key : EventType::pointer_position, {number}});
    EXPECT_EQ(event_count(), 40);
    // Returns the former read mask. Mask 1 lets only keys through, so event_get passes over the 39
    // pointer events in front, and afterwards event_peek finds nothing although they are still
    // queued.
    EXPECT_EQ(event_set_read_mask(1), all_events);
    EXPECT_EQ(event_get(), (input_event{EventType::key, {39}}));
    EXPECT_EQ(event_peek(), std::nullopt);
}

TEST_F(Input, TheDispatcherHoldsOneKeyAndCallsTheHooks) {
    event_set_masks(all_events);
    int value = 0;
    input_hook_5([&](const input_event& event) { value = event.values[0]; });
    const auto own_type = static_cast<EventType>(9);
    // Two keys arrive without a read between them: the first is held and the second is lost. The
    // value 70000 checks that a hook gets more than 16 bits.
    for (const input_event& event : {input_event{EventType::key, {'a'}},
                                     {EventType::key, {'b'}},
                                     {EventType::handler},
                                     {EventType::value, {70000}},
                                     {EventType::pointer_position, {3, 4}},
                                     {own_type}}) {
        event_post(event);
        // The dispatcher deals with the types it knows and returns nothing for them; a type of the
        // program's own is handed back to the caller.
        EXPECT_EQ(input_dispatch(), event.type == own_type ? std::optional(own_type) : std::nullopt);
    }
    EXPECT_EQ(input_key_read(), 'a');
    EXPECT_EQ(input_key_read(), no_key);
    EXPECT_EQ(value, 70000);
    // A change is reported once; the next call finds nothing new.
    EXPECT_EQ(input_pointer_changed(), (PointerState{{3, 4}}));
    EXPECT_EQ(input_pointer_changed(), std::nullopt);
}

TEST_F(Input, EscIsFoundBehindOtherEvents) {
    event_set_masks(all_events);
    // Placed before the Escape so that the search has to look past the front of the queue.
    event_post({EventType::pointer_position});
    machine.press(keys::escape);
    input_poll();
    EXPECT_TRUE(input_hit_escape());
    EXPECT_FALSE(input_hit_escape());
}

TEST_F(Input, KeysTypedAheadAllArriveInOrder) {
    const MenuScreen screen({});
    std::string typed, read;
    // 500 keys are far more than the 40 events the queue holds, so the surplus has to wait
    // elsewhere without being lost.
    for (int count = 0; count < 500; ++count)
        typed += static_cast<char>('a' + count % 26);
    machine.press(typed);
    // Asking twice before each read shows that asking neither takes a key nor lets one overtake
    // another.
    while (KBRDY() && KBRDY())
        read += static_cast<char>(KBNEC());
    EXPECT_EQ(read, typed);
}

TEST_F(Input, HotKeysGoToTheirHandlersByGroup) {
    const auto gives = [](KBCODE answer) { return [answer](KBCODE) { return answer; }; };
    // Set before hotkey_install, this handler never takes effect: the key passes through here and
    // again in the table below.
    hotkey_set(key_home, gives('!'));
    EXPECT_EQ(hotkey_filter(key_home), key_home);

    int monitored = 0;
    KBPREPRC([](KBCODE key) { return key == 'a' ? 'A' : key; });
    hotkey_install();
    // The second installation adds a monitor, which must see each key once, including those no
    // handler takes.
    hotkey_install([&](KBCODE) { ++monitored; });
    for (const KBCODE key : {key_ctrl('A'), key_space, key_up, key_page_up, key_f(1), key_delete, key_alt('X')})
        hotkey_set(key, gives('!'));
    // What happens to a key depends on its group. Ctrl+A, Page Up, F1, Delete and Alt+X go to
    // their handlers. Function and Alt keys without a handler are swallowed, so F5 gives no_key,
    // while Enter, Home and Insert pass through. Space and Up pass in spite of their handlers.
    const std::pair<KBCODE, KBCODE> cases[] = {
        {key_ctrl('A'), '!'},     {key_enter, key_enter}, {key_space, key_space}, {'a', 'A'},         {key_up, key_up},
        {key_page_up, '!'},       {key_home, key_home},   {key_f(1), '!'},        {key_f(5), no_key}, {key_delete, '!'},
        {key_insert, key_insert}, {key_alt('X'), '!'},    {key_alt('Y'), no_key},
    };
    for (const auto& [key, answer] : cases)
        EXPECT_EQ(hotkey_filter(key), answer) << key;
    EXPECT_EQ(monitored, std::ssize(cases));
    {
        // While this object lives Scroll Lock counts as held, and now the handler of Up does get
        // the key. The braces end the hold before the tests that follow.
        const auto scroll_lock = hold_scroll_lock();
        EXPECT_EQ(hotkey_filter(key_up), '!');
    }

    hotkey_save();
    KBCODE caught = no_key;
    // The common Alt handler takes the place of the one set for Alt+X, and the key is then used
    // up.
    hotkey_set_alt_all([&](KBCODE key) { caught = key; });
    hotkey_set(key_f(2), gives('2'));
    EXPECT_EQ(hotkey_filter(key_alt('X')), no_key);
    EXPECT_EQ(caught, key_alt('X'));
    hotkey_restore();
    // After the restore F2 has no handler again and is swallowed, so the first key to be read is
    // Ctrl+A (code 1), which its handler turns into an exclamation mark.
    machine.type(keys::f2 + "\x01");
    EXPECT_EQ(KBNEC(), '!');

    // Removing the filter lets F2 through, but the translation set with KBPREPRC stays, so a is
    // still read as A.
    hotkey_remove();
    machine.type(keys::f2 + "a");
    EXPECT_EQ(KBNEC(), key_f(2));
    EXPECT_EQ(KBNEC(), 'A');
}

TEST_F(Input, MouseButtonsAndMotionTypeKeys) {
    const MenuScreen screen({});
    hotkey_remove();
    // Without the hot key filter the function keys typed by the buttons reach KBNEC. 25 units of
    // movement type nothing; one more completes the step and gives key_down. The bars mark where
    // each movement ended.
    machine.click(1).click(2).click(4).click(3).click(7).move_mouse(0, 25).type("|").move_mouse(0, 1).type("|");
    // However far one reading has gone, it types one key; the next reading types the next.
    machine.move_mouse(0, -80).type("|").move_mouse(0, -1).type("|").move_mouse(0, 999).move_mouse(0, 26).type("|");
    for (const KBCODE key : {key_f(1), key_f(4), key_f(2), key_f(3), key_home, +'|', key_down, +'|', key_up, +'|',
                             key_up, +'|', key_down, +'|'})
        EXPECT_EQ(KBNEC(), key);
}

TEST_F(Input, TheMouseStopsAtTheLeftAndBottomEdges) {
    const MenuScreen screen({});
    // In spite of its name this call does not end the following of the pointer: the position still
    // moves afterwards. dig_track_halt, used in the tablet test, does that.
    dig_track_stop();
    dig_setup({.scale = 10, .offset = {1000, 2000}});
    dig_set_pos({1500, 2500});
    // At scale 10 the first movement asks for x = 1500 - 700 = 800, which is held at the offset
    // 1000, and for y = 2500 + 50 = 2550, since moving the mouse up raises y. The second would
    // take y to 1850 and is held at 2000; x ends 399 steps of 10 from its offset.
    machine.move_mouse(-70, -5).type("x").move_mouse(999, 70).type("x");
    KBNEC();
    EXPECT_EQ(dig_get_pos(), (Point{1000, 2550}));
    KBNEC();
    EXPECT_EQ(dig_get_pos(), (Point{4990, 2000}));
}

TEST_F(Input, WithoutAMouseTheKeyboardStillWorks) {
    // The mouse has to be gone before the MenuScreen is built, which is where the pointer is set
    // up.
    machine.unplug_mouse();
    const MenuScreen screen({.pointer_driver = "missing.drv"});
    EXPECT_FALSE(mouse_present());
    EXPECT_EQ(pointer_read(), std::nullopt);
    machine.type("k");
    EXPECT_EQ(KBNEC(), 'k');
}

TEST_F(Input, TheDrawingPositionSnapsAndStepsOnTheGrid) {
    dig_set_grid(10, {});
    // Halves are rounded away from zero: 15 goes to 20 and -15 to -20, while 14 and -14 go to the
    // nearer 10 and -10.
    EXPECT_EQ(dig_snap({14, 15}), (Point{10, 20}));
    EXPECT_EQ(dig_snap({-15, -14}), (Point{-20, -10}));
    dig_set_pos({0, 390});
    // The 7 is no valid direction; it is reported in the output and the program goes on.
    for (const int direction : {0, 3, 2, 7})
        dig_step(static_cast<StepDirection>(direction));
    EXPECT_EQ(dig_get_pos(), (Point{10, 390}));
    EXPECT_THAT(machine.output(), HasSubstr("Undefined case: digitiz1, "));
}

using Drivers = WithRecordingDriver;

TEST_F(Drivers, ATabletScrollsTypesAndMapsToTheDrawing) {
    // Operation 3 gives the extent of the tablet, 10000 in both directions by the positions below.
    // Operation 2 gives one reading: position and buttons.
    device.answers[3] = {.bx = 10000, .cx = 128};
    const MenuScreen screen({.pointer_driver = "test.drv"});
    EXPECT_TRUE(pointer_absolute());
    const auto key_after = [&](std::uint16_t y, std::uint16_t buttons) {
        device.answers[2] = {.bx = 5000, .cx = y, .dx = buttons};
        return KBNECTMO(1).value_or(no_key);
    };
    EXPECT_EQ(key_after(8000, 0), no_key);
    // A distance of 150 is not yet a step, 151 is.
    EXPECT_EQ(key_after(8150, 0), no_key);
    EXPECT_EQ(key_after(8151, 0), key_up);
    EXPECT_EQ(key_after(7999, 0), key_down);
    EXPECT_EQ(key_after(7999, 10), key_home);
    EXPECT_EQ(key_after(7999, 0x110E), key_end);
    EXPECT_EQ(key_after(7999, 99), key_enter);
    // One reading types one key, however far the pen has gone; only the next reading types the next.
    EXPECT_EQ(key_after(8600, 99), key_up);
    // The same reading again types nothing, although the pen has gone several steps of 150; a held
    // button does not repeat its Enter either.
    EXPECT_EQ(key_after(8600, 99), no_key);
    EXPECT_EQ(key_after(8601, 99), key_up);

    dig_track_stop();
    // The tablet is mapped onto the whole drawing: x = 5000 of 10000 is step 50 of 100, times 4,
    // plus the offset 7, which makes 207. The full y is step 200, times 4, or 800.
    dig_setup({.width = 101, .height = 201, .scale = 4, .offset = {7, 0}});
    dig_set_callback([](Point position) { return position.x; });
    key_after(10000, 0);
    EXPECT_EQ(dig_get_pos(), (Point{207, 800}));
    EXPECT_EQ(dig_poll(), 207);
    dig_track_halt();
    key_after(0, 0);
    EXPECT_EQ(dig_get_pos(), (Point{207, 800}));
}

TEST_F(Drivers, ADisplayIsOpenedSuspendedAndClosed) {
    ScreenGraphics graphics;
    EXPECT_FALSE(graphics.gfx_open("missing.drv", ""));
    EXPECT_EQ(SYPUSHJMP([&] { graphics.gfx_move({}); }), error_bad_object);
    // Operation 2 has no answer yet, so the driver reports a width of 0, and opening it ends the
    // program. A driver file that is missing only gives false.
    EXPECT_THROW(ScreenGraphics().gfx_open("test.drv", ""), platform::ProgramExit);
    calls();

    device.answers[2] = {.bx = 640, .cx = 480};
    event_set_masks(all_events);
    EXPECT_TRUE(graphics.gfx_open("test.drv", ""));
    // Opening also posts the size of the screen as an event, which is why the masks are opened
    // first.
    EXPECT_EQ(event_get(), (input_event{EventType::screen_size, {640, 480}}));
    // Suspending sends the same operation as closing, 1, and resuming repeats the two of opening,
    // 0 and 2.
    graphics.gfx_suspend();
    graphics.gfx_resume();
    graphics.gfx_close();
    EXPECT_THAT(calls(), ElementsAre("0:0 0 0 0", "2:0 0 0 0", "1:0 0 0 0", "0:0 0 0 0", "2:0 0 0 0", "1:0 0 0 0"));
}

TEST_F(Drivers, ADisplayIsSentOnlyWhatHasChanged) {
    device.answers[2] = {.bx = 640};
    ScreenGraphics graphics;
    graphics.gfx_open("test.drv", "");
    calls();

    // The second round repeats the same settings, so only the move and the line are sent again. In
    // 67, or 0x43, the colour 4 stands above the mode 3, and 18 is the text colour 2 plus 16 times
    // the background 1.
    for (int again = 0; again < 2; ++again) {
        graphics.gfx_style({.pattern = 1, .colour = 4, .mode = 3});
        graphics.gfx_text_colours(2, 1);
        graphics.gfx_line({1, 2}, {3, 4}, 0);
    }
    EXPECT_THAT(calls(), ElementsAre("12:4 0 0 0", "28:18 0 0 0", "11:0 1 513 0", "14:0 1 2 0", "16:67 3 4 0",
                                     "14:0 1 2 0", "16:67 3 4 0"));

    graphics.gfx_write_mode(1);
    // Width 5 around radius 100 is drawn as two arcs, 102 and 98, in write mode 0, after which
    // mode 1 is put back. An angle has 64 units to the degree, so 30 degrees less 32 units rounds
    // to 30. The sweep of -90 ends at 300, and for a negative sweep the ends are swapped.
    graphics.gfx_arc({5, 6}, 100, degrees(30) - Angle{32}, -degrees(90), 5);
    EXPECT_THAT(calls(), ElementsAre("13:1 0 0 0", "13:0 0 0 0", "14:0 5 6 0", "17:67 102 300 30", "17:67 98 300 30",
                                     "13:1 0 0 0"));

    graphics.gfx_set_cursor({5, 10});
    // An answer of 0 is not kept, so the driver is asked again. Once it has answered 30 rows and
    // 80 columns, the columns come from the stored answer: three questions, but only two calls of
    // operation 34.
    EXPECT_EQ(graphics.gfx_text_rows(), 0);
    device.answers[34] = {.bx = 80, .cx = 30};
    EXPECT_EQ(graphics.gfx_text_rows(), 30);
    EXPECT_EQ(graphics.gfx_text_cols(), 80);
    EXPECT_THAT(calls(), ElementsAre("23:0 2565 0 0", "34:0 0 0 0", "34:0 0 0 0"));
}

TEST_F(Drivers, EachFigureIsItsSequenceOfOperations) {
    device.answers[2] = {.bx = 640};
    const std::vector<Point> corners = {{1, 2}, {3, 4}, {5, 6}};
    // Lists what a freshly opened display sends for one figure. A polygon draws a last line back
    // to its first corner and sends nothing for fewer than two points. A full turn goes out as 0
    // to 360 whatever its start. Byte arguments are cut, so 0x107 arrives as 7.
    const struct {
        std::function<void(ScreenGraphics&)> draw;
        std::vector<std::string> sent;
    } cases[] = {
        {[](auto& g) { g.gfx_point({7, 8}); }, {"14:0 7 8 0", "15:15 0 0 0"}},
        {[](auto& g) { g.gfx_box({9, 2}, {3, 4}); }, {"14:0 9 2 0", "35:15 3 4 0"}},
        {[&](auto& g) { g.gfx_polyline(corners, 3); }, {"11:0 3 512 0", "14:0 1 2 0", "16:15 3 4 0", "16:15 5 6 0"}},
        {[&](auto& g) { g.gfx_polygon(corners, 0); },
         {"11:0 1 512 0", "14:0 1 2 0", "16:15 3 4 0", "16:15 5 6 0", "16:15 1 2 0"}},
        {[&](auto& g) { g.gfx_polygon(std::span(corners).first(1), 1); }, {}},
        {[](auto& g) { g.gfx_polygon({}, 1); }, {}},
        {[](auto& g) { g.gfx_area({1, 2}, {30, 40}, 5); }, {"13:1 0 0 0", "14:0 1 2 0", "37:0 30 40 0", "18:15 5 0 0"}},
        {[](auto& g) { g.gfx_arc({1, 2}, 9, degrees(45), full_turn, 1); }, {"14:0 1 2 0", "17:15 9 0 360"}},
        {[](auto& g) { g.gfx_operation_3(); }, {"3:0 0 0 0"}},
        {[](auto& g) { g.gfx_operation_4({5, 6}); }, {"4:0 5 6 0"}},
        {[](auto& g) { g.gfx_operation_5(0x107); }, {"5:0 0 0 7"}},
        {[](auto& g) { g.gfx_operation_8_or_9(0x107, true); }, {"9:0 0 0 7"}},
        {[](auto& g) { g.gfx_operation_30(); }, {"30:0 0 0 0"}},
        {[](auto& g) { g.gfx_operation_38(1, 2, 3); }, {"38:15 1 2 3"}},
        {[](auto& g) { g.gfx_operation_39(4, 1, 2, 3); }, {"39:4 1 2 3"}},
        {[](auto& g) { g.gfx_operation_45(1, 0xFF, drawing_unmarked); }, {"45:0 1 143 0"}},
        {[](auto& g) { g.gfx_operation_45(1, 2, drawing_alternate); }, {"45:0 1 50 0"}},
        {[](auto& g) { g.gfx_operation_45(1, 2, 0); }, {"45:0 1 66 0"}},
        // The end of this arc, 32960 units, lies beyond 16 bits.
        {[](auto& g) { g.gfx_arc({1, 2}, 9, degrees(315), degrees(200), 1); }, {"14:0 1 2 0", "17:15 9 315 155"}},
        // A degree is rounded by a division that truncates, and only then is the angle brought within a turn.
        {[](auto& g) { g.gfx_arc({1, 2}, 9, Angle{-100}, Angle{200}, 1); }, {"14:0 1 2 0", "17:15 9 359 2"}},
    };
    for (const auto& [draw, sent] : cases) {
        // A new object for each case, because settings remembered from the case before would
        // suppress calls listed here.
        ScreenGraphics graphics;
        graphics.gfx_open("test.drv", "");
        calls();
        draw(graphics);
        EXPECT_EQ(calls(), sent);
    }
}

TEST_F(Drivers, OptionalOperationsNeedTheirCapability) {
    // Capability 1 admits calls that send six operations in all and capability 2 a single one. A
    // nonzero answer in dx overrules both, so the first case sends none.
    for (const auto& [capabilities, lacks_options, sent] : {std::tuple{3, 1, 0}, {1, 0, 6}, {2, 0, 1}}) {
        device.answers[2] = {.ax = wrap_u16(capabilities), .bx = 640, .dx = wrap_u16(lacks_options)};
        ScreenGraphics graphics;
        graphics.gfx_open("test.drv", "");
        calls();
        graphics.gfx_operation_40(1);
        graphics.gfx_operation_41({}, {});
        graphics.gfx_operation_42({}, {});
        graphics.gfx_operation_43();
        graphics.gfx_operation_44();
        EXPECT_EQ(std::ssize(calls()), sent);
    }
}

} // namespace
} // namespace quastell::test
