/*
 * Plays puzzles in a live main game by clicks and frames, then reads selection, input state,
 * messages and autosaves from the shared static members of Main, Miti and Wpl. Close-ups and the
 * autosave rule are tested on puzzles in their own rooms, prompts on small fixture puzzles swapped
 * into the catalogue, and the remaining clicks mostly on clips staged in a spare view. Staged
 * clips are defined before the player or a preview enters their view. A click acts at once,
 * whereas the autosave memory moves on only with a frame, which is why frame() follows clicks
 * where the memory is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/miti/miti_fixture.h"
#include "runtime/text.h"

namespace veskora::testing {
namespace {

struct CloseUpCase {
    int id;
    int room, floor, view;
    double closed;  // the input state a click beside the open close-up leaves
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CloseUpCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const CloseUpCase& c, std::ostream* os) { *os << "puzzle " << c.id; }

class CloseUpTest : public PuzzleGame, public ::testing::WithParamInterface<CloseUpCase> {};

TEST_P(CloseUpTest, OpensWithoutSelectingThenSelectsWhereverTheNextClickFalls) {
    const CloseUpCase c = GetParam();
    // The two clips of a puzzle differ by prefix: for puzzle 34, clicking s_m34 opens the close-up
    // and m34 is the close-up itself.
    const std::string m = "m" + std::to_string(c.id), s = "s_m" + std::to_string(c.id);
    moveTo(c.room, c.floor, c.view);
    // The hidden close-up is on the view from the start with alpha 0, so opening and closing show
    // as a change of alpha and not as a clip coming or going.
    ASSERT_EQ(onView(m).alpha, 0);

    clickOn(std::string(ui::kViewLayer) + "." + s);
    EXPECT_EQ(Main::zt, Input::CloseUp);
    EXPECT_EQ(Miti::now_miti, -1) << "the close-up was still hidden when its selection test ran";
    EXPECT_EQ(Miti::openCloseUp(), c.id);
    EXPECT_EQ(onView(m).alpha, 1);

    clickOn(std::string(ui::kViewLayer) + "." + m);
    EXPECT_EQ(Miti::now_miti, c.id);
    EXPECT_EQ(Main::zt, Input::CloseUp);

    // The held item tells the two ways of closing apart. Puzzle 19 goes straight to Free, so item
    // 9 is let go; puzzle 34 goes to FreeNextFrame, so the same click leaves it in hand.
    Wpl::now_item = 9;  // taken from the bar while the close-up is open
    clickOn(std::string(ui::kViewLayer) + "." + s);  // beside the close-up
    EXPECT_EQ(Miti::now_miti, c.id);
    EXPECT_EQ(onView(m).alpha, 0);
    EXPECT_EQ(Main::zt, c.closed);
    EXPECT_EQ(Miti::openCloseUp(), -1);
    // The controller lets go of a held item only in input states 1, 2 and 4.
    EXPECT_EQ(Wpl::now_item, c.closed == Input::Free ? -1 : 9);
    // One frame is enough to turn FreeNextFrame into Free. For the case that is already Free it
    // must change nothing.
    frame();
    EXPECT_EQ(Main::zt, Input::Free);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, CloseUpTest,
                         ::testing::Values(CloseUpCase{34, 18, 1, 1, Input::FreeNextFrame},  // two-block lock
                                           CloseUpCase{19, 17, 1, 1, Input::Free}));         // closes straight to 1

TEST_F(PuzzleGame, MovingTheSelectionToAnotherStateAutosavesAndToTheSameStateDoesNot) {
    moveTo(8, 1, 1);  // the cloud puzzle m4 and the clue t_m43 of the tile path
    // The two puzzles start with different values, 0 and 1, so that merely moving the selection
    // from one to the other looks like a change.
    miti(4)->zt = 0;
    miti(43)->zt = 1;
    const std::string cloud = std::string(ui::kViewLayer) + ".m4", clue = std::string(ui::kViewLayer) + ".t_m43";
    clickOn(cloud);
    frame();
    EXPECT_EQ(Miti::now_miti, 4);
    // The first selection fills the memory, from -1 to 0, without a save: there was nothing
    // remembered to differ from.
    EXPECT_EQ(Miti::autoSaveMemory(), 0);
    EXPECT_EQ(autosaves, 0);

    clickOn(clue);
    frame();
    EXPECT_EQ(Miti::now_miti, 43);
    EXPECT_EQ(autosaves, 1) << "the memory is not the puzzle's own";
    EXPECT_EQ(Miti::autoSaveMemory(), 1);

    // Puzzle 4 is raised to 1, the value remembered from puzzle 43. The comparison does not look
    // at which puzzle the value came from, so no save follows although puzzle 4 itself has
    // changed.
    miti(4)->zt = 1;
    clickOn(cloud);
    frame();
    EXPECT_EQ(autosaves, 1) << "the same state as remembered";

    // The selected puzzle can also trigger a save without a click. 2.5 differs from the remembered
    // 1, so the count rises to 2, and the memory keeps 2.
    miti(4)->zt = 2.5;  // compared as it stands, remembered as a whole number
    frame();
    EXPECT_EQ(autosaves, 2);
    EXPECT_EQ(Miti::autoSaveMemory(), 2);

    clickAt(kBlankX, kBlankY);  // off the room view: nothing selected
    frame();
    EXPECT_EQ(Miti::now_miti, -1);
    EXPECT_EQ(Miti::autoSaveMemory(), -1);
}

// Fixture puzzles standing in for the prompt puzzles of the building.
class Stepper : public Miti {
public:
    // Stays -1 until a choice step has run, so a test can tell that no choice was taken from any
    // real result.
    int chosen = -1;
    // The prompt has two steps, the question and then the marker that brings up the choice lines.
    // note_total has to match the number of entries in note_arr.
    Stepper() {
        info = {"要转动手轮吗？", "showSelect"};
        note_total = 2;
        note_arr = {"转动", "不转"};
    }
    // Moves the prompt on by one step per click. The close-up form acts only on clicks inside the
    // open close-up and starts the prompt while note_num is -1; the other form needs free input
    // and a hit on the clip to start.
    void solve(const Click& click, bool) override {
        if (row()->form == MitiForm::CloseUp) {
            if (closeUp(click) != CloseUpClick::Inside) return;
            if (note_num == -1) startPrompt();
        } else {
            auto* m = viewClip();
            if (inputState() == Input::Free && m && m->hitTestPoint(click.x, click.y, true)) startPrompt();
            // Read again after startPrompt, which may have changed the input state. The click that
            // starts the prompt can therefore go on to f_plot, while one that started nothing
            // leaves here.
            if (inputState() != Input::PuzzleQuestion) return;
        }
        if (showSelect) {
            // The choice is read before clearSelect takes the lines away. The f_plot below still
            // runs on this click and carries the prompt past its last step.
            chosen = choiceAt(click, false);
            clearSelect(true);
        }
        f_plot();
    }
};

class Direct : public Miti {
public:
    int chosen = -1;
    // The question state is tested first and the branches exclude each other, so the click that
    // asks is not also taken as the answer.
    void solve(const Click& click, bool) override {
        auto* m = viewClip();
        if (!m) return;
        if (inputState() == Input::PuzzleQuestion) {
            chosen = takeChoice(click);
        } else if (inputState() == Input::Free && m->hitTestPoint(click.x, click.y, true)) {
            ask("向左还是向右？", "向左", "向右");
        }
    }
};

class Strokes : public Miti {
public:
    int released = 0;
    // Counts releases only; the coordinates are ignored because the test is about which puzzles
    // are told, not where.
    void mouseUp(double, double) override { ++released; }
};

class PromptTest : public PuzzleGame {
protected:
    // The catalogue with `fixture` in the place of its id; the other puzzles plain.
    template <class T>
    T& use(int id) {
        // Builds a whole new catalogue, since puzzles are looked up by position: with id 28,
        // entries 0 to 27 and 29 onwards are plain. The raw pointer is taken before ownership
        // moves into the array, and the reference returned lasts as long as that array does. The
        // id must be a row of mitiRows(), or no fixture is made.
        auto mitis = std::make_shared<MitiArray>();
        T* fixture = nullptr;
        for (int k = 0; k < int(mitiRows().size()); ++k) {
            std::unique_ptr<Miti> m = std::make_unique<Miti>();
            if (k == id) {
                auto own = std::make_unique<T>();
                fixture = own.get();
                m = std::move(own);
            }
            m->index = k;
            mitis->push(std::move(m));
        }
        GameObjects::_miti = mitis;
        return *fixture;
    }
    void clickChoice(int k) { clickOn(ui::choice(k)); }
};

// The clicks go question, choice lines, end. The memory stays -1 after the first two, because no
// puzzle is selected while the input is in the question state.
TEST_F(PromptTest, TheStepperAsksChoosesAndEndsInThreeClicksWithNoSelectionOrMemory) {
    Stepper& wheel = use<Stepper>(28);
    stageClip("m28", 200, 300, 120, 60);
    goToStage();
    clickOn(std::string(ui::kViewLayer) + ".m28");
    EXPECT_EQ(Main::zt, Input::PuzzleQuestion);
    EXPECT_EQ(message(), "要转动手轮吗？");
    frame();
    EXPECT_EQ(Miti::autoSaveMemory(), -1);

    // The second click need not hit the wheel: once the question is up, Stepper checks only the
    // input state before it goes on.
    clickAt(kSceneX, kSceneY + 150);  // anywhere on the room view
    EXPECT_EQ(Miti::now_miti, -1) << "a click in the question state selects no puzzle";
    EXPECT_TRUE(Miti::showSelect);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(text(ui::choice(1)).text(), "转动");
    EXPECT_EQ(text(ui::choice(2)).text(), "不转");
    frame();
    EXPECT_EQ(Miti::autoSaveMemory(), -1);

    clickChoice(2);
    EXPECT_EQ(wheel.chosen, 2);
    EXPECT_FALSE(Miti::showSelect);
    EXPECT_EQ(Main::zt, Input::Free);
    // Back at -1, the value that marks a prompt as not running. The choice line is emptied and has
    // its grey colour again, ready for the next prompt.
    EXPECT_EQ(wheel.note_num, -1);
    EXPECT_EQ(text(ui::choice(2)).text(), "");
    EXPECT_EQ(text(ui::choice(2)).textColor, 0x999999u);
}

TEST_F(PromptTest, TheStepperInsideACloseUpKeepsTheCloseUpState) {
    Stepper& chairs = use<Stepper>(31);
    stageClip("s_m31", 200, 300, 120, 60);
    // Staged with alpha 0, as a close-up must be hidden until the click on s_m31 opens it.
    stageClip("m31", 40, 60, 520, 220, 0);
    goToStage();
    clickOn(std::string(ui::kViewLayer) + ".s_m31");
    ASSERT_EQ(Main::zt, Input::CloseUp);
    clickOn(std::string(ui::kViewLayer) + ".m31");
    EXPECT_EQ(message(), "要转动手轮吗？");
    EXPECT_EQ(Main::zt, Input::CloseUp);
    EXPECT_EQ(Miti::now_miti, 31);
    frame();
    EXPECT_EQ(Miti::autoSaveMemory(), -1) << "no memory while a close-up is open";
    // The second click inside the close-up brings up the choice lines, and the third picks one.
    // The input state remains CloseUp throughout, unlike the prompt on the plain view, which ends
    // in Free.
    clickOn(std::string(ui::kViewLayer) + ".m31");
    clickChoice(1);
    EXPECT_EQ(chairs.chosen, 1);
    EXPECT_EQ(Main::zt, Input::CloseUp);
}

TEST_F(PromptTest, TheDirectPromptTakesTheChoiceLineHitAndFreesTheInput) {
    Direct& paintings = use<Direct>(17);
    stageClip("m17", 200, 300, 120, 60);
    goToStage();
    clickOn(std::string(ui::kViewLayer) + ".m17");
    EXPECT_EQ(Main::zt, Input::PuzzleQuestion);
    EXPECT_EQ(message(), "向左还是向右？");
    EXPECT_EQ(text(ui::choice(3)).text(), "向左");
    EXPECT_EQ(text(ui::choice(4)).text(), "向右");
    clickChoice(4);
    EXPECT_EQ(paintings.chosen, 4);
    EXPECT_EQ(Main::zt, Input::Free);
    EXPECT_FALSE(Miti::showSelect);
    EXPECT_EQ(message(), "");
}

TEST_F(PromptTest, EveryReleaseReachesThePuzzlesWhoseClipIsOnTheView) {
    Strokes& board = use<Strokes>(16);
    stageClip("m16", 200, 300, 120, 60);
    goToStage();
    clickAt(kBlankX, kBlankY);  // a release off the room view ends a stroke too
    EXPECT_EQ(board.released, 1);
    // Away from the stage, m16 is no longer on the view. The count staying at 1 shows that a
    // release is not sent to the whole catalogue.
    moveTo(32, 2, 1);
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(board.released, 1) << "its clip is not on this view";
}

// Drawing a room for the map must set up its puzzles once, and a later visit must find the same
// result. A second draw on arrival would leave the preview and the room with different answers.
TEST_F(PuzzleGame, AMapPreviewDrawsEveryPuzzleForThatRoomsFirstViewAndItsSetUpStays) {
    rt::SymbolDef& pad = stageClip("m5", 400, 300, 120, 60, 1, kStageRoom, 1);
    rt::TextSpec t = content::textFormat(100, 20, 12, "颜色");
    pad.place(1, 1, content::textAt("t", 4, 4, t));
    rt::SymbolDef& preview = rt().library().define("TestPreview");
    preview.place(1, 1, content::at(ui::kView, "RoomView", 0, 0));
    auto clip = rt().library().create<rt::Clip>("TestPreview");
    // Nothing may have been drawn before the preview, or the checks below would pass without it
    // having done anything.
    ASSERT_TRUE(miti(6)->re_arr[1].size() == 0);

    gameRoom()->turn(false, clip, kStageRoom, 1);
    EXPECT_EQ(Room::room, 32) << "the player stays where they are";
    const int drawn = miti(5)->re.asInt();
    ASSERT_TRUE(miti(5)->re.isNumber());
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 8);
    ASSERT_EQ(miti(6)->re_arr[1].size(), 8u);
    // The drawn number also picks the one slot of puzzle 6 that holds 2. A draw of 3 gives 0, 0,
    // 0, 2, 0, 0, 0, 0, the same array that ButtonsTest sets by hand.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(miti(6)->re_arr[1][k].asInt(), k == drawn ? 2 : 0) << k;
    auto* field = dynamic_cast<rt::TextField*>(clip->find("mc.r.m5.t").get());
    ASSERT_TRUE(field);

    // The real visit comes after the preview, and the text colours of the two separate clips are
    // compared, so both the stored answer and what is drawn from it must agree.
    moveTo(kStageRoom, kStageFloor, 1);
    EXPECT_EQ(miti(5)->re.asInt(), drawn);
    EXPECT_EQ(text(std::string(ui::kViewLayer) + ".m5.t").textColor, field->textColor);
}

struct Colour {
    int re;
    uint32_t rgb;
};

// Names the failing case by its answer; like the one above, it must share a namespace with its
// type.
void PrintTo(const Colour& c, std::ostream* os) { *os << "answer " << c.re; }

class ColourTest : public PuzzleGame, public ::testing::WithParamInterface<Colour> {};

TEST_P(ColourTest, PuzzleFiveColoursItsTextByItsAnswer) {
    rt::SymbolDef& pad = stageClip("s_m5", 400, 300, 120, 60);
    pad.place(1, 1, content::textAt("t", 4, 4, content::textFormat(100, 20, 12, "颜色")));
    // The answer is put in before the view is shown. Filling puzzle 6's array as well keeps the
    // arrival from drawing a new answer over it. The array has its 2 in slot 7 for all eight
    // cases, so the colour can only follow re.
    miti(5)->re = GetParam().re;
    miti(6)->re_arr[1] = rt::Value::Array{0, 0, 0, 0, 0, 0, 0, 2};  // drawn already
    goToStage();
    EXPECT_EQ(text(std::string(ui::kViewLayer) + ".s_m5.t").textColor, GetParam().rgb);
    EXPECT_EQ(miti(5)->re.asInt(), GetParam().re);
}

// Covers the answers 0 to 7, the same range that the preview test allows for a draw.
INSTANTIATE_TEST_SUITE_P(Answers, ColourTest,
                         ::testing::Values(Colour{0, 0xFF0000}, Colour{1, 0xFF9900}, Colour{2, 0xFFFF00},
                                           Colour{3, 0x00FF00}, Colour{4, 0x00FFFF}, Colour{5, 0x0000FF},
                                           Colour{6, 0xFF00FF}, Colour{7, 0x666666}));

TEST_F(PuzzleGame, PuzzleOneWantsItemThree) {
    stageClip("m1", 200, 300, 120, 60);
    goToStage();
    const std::string m1 = std::string(ui::kViewLayer) + ".m1";
    clickOn(m1);
    EXPECT_EQ(message(), "需要云南白药。");
    EXPECT_EQ(miti(1)->zt, 0);

    // Puts the item straight into the hand, without a place in the bar. The right item is used up
    // on the click: the hand is -1 again and the third click finds the puzzle solved.
    Wpl::now_item = 3;
    clickOn(m1);
    EXPECT_EQ(message(), "谜题1解开了。");
    EXPECT_EQ(miti(1)->zt, 1);
    EXPECT_EQ(Wpl::now_item, -1);

    clickOn(m1);
    EXPECT_EQ(message(), "已解开。");
}

class ButtonsTest : public PuzzleGame {
protected:
    std::string button(int k) { return std::string(ui::kViewLayer) + ".m6.b" + std::to_string(k); }
    // The base set-up has to come first, as it starts the game whose library is filled here. Going
    // to the stage comes last, when the button clips and the wanted presses are in place.
    void SetUp() override {
        PuzzleGame::SetUp();
        rt::Library& lib = rt().library();
        rt::SymbolDef& b = lib.define("Test_Button");
        // The eight frames are labelled so that a button's colour can be read from its frame
        // number. stopAt(1) keeps the clip from running through them by itself.
        for (int f = 1; f <= 8; ++f) b.frame(f).drawing = {content::box(0, 0, 40, 40, 0xFF606060, std::to_string(f))};
        b.stopAt(1);
        lib.define("Test_Ok").drawing = {content::box(0, 0, 60, 40, 0xFF306030, "ok")};
        rt::SymbolDef& m6 = stageClip("m6", 20, 300, 560, 60);
        // Buttons are 40 wide at steps of 50, so the last one covers 360 to 400 and stays clear of
        // the ok clip at 450.
        for (int k = 0; k < 8; ++k) m6.place(1, 1, content::at("b" + std::to_string(k), "Test_Button", 10 + 50.0 * k, 10));
        m6.place(1, 1, content::at("ok", "Test_Ok", 450, 10));
        // Slot 3 holds 2 and the others 0: the answer is button 3 pressed twice and no other
        // button.
        miti(6)->re_arr[1] = rt::Value::Array{0, 0, 0, 2, 0, 0, 0, 0};
        goToStage();
    }
};

TEST_F(ButtonsTest, ShowTheirColoursAndAnswerWhenPressedAsTold) {
    for (int k = 0; k < 8; ++k) EXPECT_EQ(clip(button(k)).currentFrame(), k + 1);
    clickOn(button(3));
    clickOn(button(3));
    clickOn(std::string(ui::kViewLayer) + ".m6.ok");
    EXPECT_EQ(message(), "支线2已解开。");
    EXPECT_EQ(miti(6)->zt, 0) << "a message only";
}

// Each part would fail if an earlier press were still counted. Without the reset by the click
// beside the puzzle, the second ok would see two presses and report success; without the reset by
// a failed ok, the last one would see three.
TEST_F(ButtonsTest, AWrongCountOrAClickElsewhereStartsAgain) {
    clickOn(button(3));
    clickOn(std::string(ui::kViewLayer) + ".m6.ok");
    EXPECT_EQ(message(), "");
    clickOn(button(3));
    clickAt(kSceneX, kSceneY);  // on the room view, beside the puzzle
    clickOn(button(3));
    clickOn(std::string(ui::kViewLayer) + ".m6.ok");
    EXPECT_EQ(message(), "");
    clickOn(button(3));
    clickOn(button(3));
    clickOn(std::string(ui::kViewLayer) + ".m6.ok");
    EXPECT_EQ(message(), "支线2已解开。");
}

TEST_F(ButtonsTest, TheButtonUnderThePointerBrightens) {
    // The bounds are taken in screen coordinates, so a point 5 inside the corner lies on button 5
    // wherever the view is placed.
    rt::Rect b = screen(button(5)).bounds();
    rt().mouseMove(b.x + 5, b.y + 5);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(screen(button(k)).brightness, k == 5 ? 150.0 / 255 : 0, 1e-9) << k;
    rt().mouseMove(kBlankX, kBlankY);
    EXPECT_EQ(screen(button(5)).brightness, 0);
}

// The record stores one column per field, indexed by puzzle id, with 63 entries. The values chosen
// cover a number, a text, a nested array and an unset entry.
TEST_F(PuzzleGame, TheSlotRecordKeepsEveryPuzzlesStateAndLoadsItBack) {
    miti(7)->zt = 2;
    miti(22)->re = "玖";
    miti(24)->re_arr = rt::Value::Array{rt::Value::Array{1, rt::Value::Array{2, 3}}, rt::Value()};
    const rt::Value record = GameState::save();
    ASSERT_EQ(record["m_zt"].size(), 63u);
    EXPECT_EQ(record["m_zt"][7].asNumber(), 2);
    EXPECT_EQ(record["m_re"][22].asText(), "玖");
    EXPECT_TRUE(record["m_re"][0].isAbsent());
    EXPECT_TRUE(record["m_re_arr"][24][1].isAbsent()) << "an entry never set stays unset";

    // The live values are overwritten between saving and loading, so that what is found afterwards
    // can only come from the record.
    miti(7)->zt = 0;
    miti(22)->re = rt::Value();
    miti(24)->re_arr = rt::Value::array();
    GameState::load(record);
    EXPECT_EQ(miti(7)->zt, 2);
    EXPECT_EQ(miti(22)->re.asText(), "玖");
    EXPECT_EQ(miti(24)->re_arr[0][1][1].asInt(), 3);
    EXPECT_TRUE(miti(24)->re_arr[1].isAbsent());
    EXPECT_EQ(GameState::snapshot()["puzzles"][7]["zt"], 2);
}

}  // namespace
}  // namespace veskora::testing
