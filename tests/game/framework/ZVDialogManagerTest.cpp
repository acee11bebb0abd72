// The native dialog manager against a recording stand-in of the dialog plugin: the four calls with
// their arguments, presses reported as messages to the scene object, handlers that run once and
// only for open dialogs, ids that are not numbers, and the labels chosen by the device language.
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Core.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/PlatformServices.h"
#include "engine/reflect/Messages.h"
#include "game/framework/ZVDialogManager.h"
#include "tests/support/World.h"

namespace Zelvo {
namespace {

using engine::LogLevel;
using engine::NativeArgs;
using engine::NativeType;
using engine::NativeValue;

// One recorded plugin call. Show calls fill the texts and leave id at -1; the dismiss call fills
// id and leaves the texts empty.
struct Call {
    std::string method;
    std::vector<std::string> texts;  // the string arguments, in order
    int id = -1;                     // the int argument, if any
};

// Records the calls and hands out ids from 41 on.
class RecordingPlugin {
public:
    // Registers itself with the current bridge, so a world must exist first. The methods capture
    // this, so the object must stay in place while the plugin can be called.
    RecordingPlugin() {
        constexpr NativeType S = NativeType::String;
        engine::NativeObject& plugin =
            engine::NativeBridge::Current()->RegisterClass(ZVDialogManager::kPluginClass);
        // Pairs each show method with its number of string arguments: title and message, then one
        // or two button labels.
        for (const auto& [method, count] :
             {std::pair{"ZVShowDialog", 2}, {"ZVShowDialogClose", 3}, {"ZVShowDialogOK", 4}}) {
            plugin.Method(method, std::vector<NativeType>(static_cast<std::size_t>(count), S),
                          [this, name = std::string(method)](const NativeArgs& args) {
                              // The method name was copied into the lambda, because the loop
                              // variable is gone by the time the plugin is called.
                              Call call{name, {}};
                              for (const NativeValue& arg : args) call.texts.push_back(arg.asString());
                              calls.push_back(call);
                              return NativeValue(nextId++);
                          });
        }
        // Dismissing takes the id as an int and returns an empty value, unlike the show methods,
        // which return a new id.
        plugin.Method("ZVDissmissDialog", {NativeType::Int}, [this](const NativeArgs& args) {
            calls.push_back({"ZVDissmissDialog", {}, args[0].asInt()});
            return NativeValue();
        });
    }

    std::vector<Call> calls;
    int nextId = 41;
};

// What the plugin does on a press: a message with the id as text to the object "ZVDialogManager".
void Press(const char* message, const std::string& id) {
    // Checks the result of sending too, so a press that reaches no receiver fails here and not in
    // a later, less clear expectation.
    EXPECT_EQ(engine::SendMessage(engine::GameObject::Find("ZVDialogManager"), message, engine::Arg(id)), 1);
}

// The order of the members matters: the world comes first, the plugin then registers with its
// bridge, and the manager is fetched after both. The answers collect what the shared handler is
// told, true for submit and false for cancel.
class DialogTest : public ::testing::Test {
protected:
    DialogTest() { RegisterFrameworkTypes(); }

    engine::testing::World world;
    RecordingPlugin plugin;
    ZVDialogManager& manager = ZVDialogManager::SP();
    std::vector<bool> answers;
    ZVDialogManager::Handler record = [this](bool b) { answers.push_back(b); };
};

// Runs the three forms of show and compares the plugin's arguments, the returned dialog and the
// manager's table of open dialogs.
TEST_F(DialogTest, EachShowCallsThePluginWithItsTextsAndOpensTheDialogUnderTheReturnedId) {
    struct Case {
        std::function<std::shared_ptr<ZVNativeDialog>()> show;
        Call expected;
        std::string close;
    };
    const Case cases[] = {
        {[this] { return manager.ShowDialog("Title", "Message", record); },
         {"ZVShowDialog", {"Title", "Message"}},
         ""},
        {[this] { return manager.ShowDialogClose("Title", "Message", "Close", record); },
         {"ZVShowDialogClose", {"Title", "Message", "Close"}},
         "Close"},
        {[this] { return manager.ShowDialogOK("标题", "内容", "确定", "取消", record); },
         {"ZVShowDialogOK", {"标题", "内容", "确定", "取消"}},
         "取消"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.method);
        plugin.calls.clear();
        // Read before the call, because showing a dialog moves nextId on.
        const int expectedId = plugin.nextId;
        std::shared_ptr<ZVNativeDialog> dialog = c.show();
        ASSERT_EQ(plugin.calls.size(), 1u);
        EXPECT_EQ(plugin.calls[0].method, c.expected.method);
        EXPECT_EQ(plugin.calls[0].texts, c.expected.texts);
        EXPECT_EQ(dialog->ID, expectedId);
        EXPECT_EQ(dialog->Title, c.expected.texts[0]);
        EXPECT_EQ(dialog->Msg, c.expected.texts[1]);
        EXPECT_EQ(dialog->Close, c.close);
        // The last label is kept in Close, and Ok is empty in the three forms, even where an OK
        // label was sent to the plugin.
        EXPECT_EQ(dialog->Ok, "");
        // The table holds the very object that was returned, filed under the plugin's id.
        EXPECT_EQ(manager.delegates().at(expectedId), dialog);
    }
    // Showing a dialog must not run its handler; that waits for a press.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(world.log().Entries().empty());
}

// A press removes the dialog, so the second press with the same id finds nothing and gives one
// warning without another answer.
TEST_F(DialogTest, APressRunsTheHandlerOnceAndASecondPressOfTheIdIsUndefined) {
    for (const auto& [message, answer] : {std::pair{"OnSubmit", true}, {"OnCancel", false}}) {
        SCOPED_TRACE(message);
        answers.clear();
        world.log().Clear();
        const int id = manager.ShowDialogOK("Title", "Message", "OK", "Close", record)->ID;
        // A second open dialog shows that a press closes just the one it names. It is left open in
        // both rounds.
        manager.ShowDialogClose("Other", "Stays open", "Close", record);

        Press(message, std::to_string(id));
        EXPECT_EQ(answers, std::vector<bool>{answer});
        EXPECT_FALSE(manager.delegates().contains(id));
        EXPECT_TRUE(world.log().Entries().empty());

        Press(message, std::to_string(id));
        EXPECT_EQ(answers.size(), 1u);
        ASSERT_EQ(world.log().Entries().size(), 1u);
        EXPECT_EQ(world.log().Entries()[0].message, "undefined id:" + std::to_string(id));
        EXPECT_EQ(world.log().Entries()[0].level, LogLevel::Warning);
    }
    EXPECT_EQ(manager.delegates().size(), 2u);  // the two "Other" dialogs
}

// A null handler is allowed: the press still takes the dialog out and logs nothing.
TEST_F(DialogTest, ClosingADialogWithoutAHandlerRemovesItSilently) {
    const int id = manager.ShowDialogClose("Title", "Message", "Close", nullptr)->ID;
    Press("OnCancel", std::to_string(id));
    EXPECT_TRUE(manager.delegates().empty());
    EXPECT_TRUE(world.log().Entries().empty());
}

// Ids arrive as text and must be plain decimal digits throughout. The open dialog has to survive
// these attempts, which the valid press at the end proves.
TEST_F(DialogTest, AnIdThatIsNotAWholeDecimalNumberIsUndefined) {
    const int id = manager.ShowDialogOK("Title", "Message", "OK", "Close", record)->ID;
    const std::string open = std::to_string(id);
    // The first id is 41, so the variants are "41x", " 41", "41 ", "41.0" and "+41". The text
    // "0x29" is 41 in hexadecimal and would match if the base were guessed, and 99999999999 is too
    // large for a 32-bit int.
    for (const std::string& text :
         {std::string(), std::string("abc"), open + "x", " " + open, open + " ", open + ".0", "+" + open,
          std::string("0x29"), std::string("99999999999")}) {
        SCOPED_TRACE(text);
        world.log().Clear();
        manager.OnSubmit(text);
        manager.OnCancel(text);
        // One warning from OnSubmit and one from OnCancel; the message repeats the text unchanged.
        ASSERT_EQ(world.log().Count(LogLevel::Warning), 2u);
        EXPECT_EQ(world.log().Entries()[0].message, "undefined id:" + text);
    }
    EXPECT_TRUE(answers.empty());
    Press("OnSubmit", open);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// Destroy on an open dialog goes to the plugin with its id, then closes it in the manager as a
// cancel would, so the handler gets false.
TEST_F(DialogTest, DismissingTellsThePluginAndClosesTheDialogAsCancelled) {
    std::shared_ptr<ZVNativeDialog> dialog = manager.ShowDialogOK("Title", "Message", "OK", "Close", record);
    plugin.calls.clear();
    dialog->Destroy();
    ASSERT_EQ(plugin.calls.size(), 1u);
    EXPECT_EQ(plugin.calls[0].method, "ZVDissmissDialog");
    EXPECT_EQ(plugin.calls[0].id, dialog->ID);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(manager.delegates().empty());

    manager.DissmissDialog(dialog->ID);  // the plugin is told again; the manager has nothing open
    EXPECT_EQ(plugin.calls.size(), 2u);
    EXPECT_TRUE(world.log().Contains("undefined id:" + std::to_string(dialog->ID), LogLevel::Warning));
    EXPECT_EQ(answers.size(), 1u);

    // A dialog built directly was not given an id by the plugin, so destroying it makes no call
    // and does not run its handler; the count stays at 2.
    ZVNativeDialog neverShown("Title", "Message", "", "", record);
    neverShown.Destroy();
    EXPECT_EQ(plugin.calls.size(), 2u);
}

// The entry must leave the table before the handler is called. Otherwise a handler that dismisses
// its own dialog would run a second time, from inside itself.
TEST_F(DialogTest, ADialogIsTakenOutBeforeItsHandlerRuns) {
    std::shared_ptr<ZVNativeDialog> first;
    int followUp = -1;
    // Captures first by reference, because it is assigned after ShowDialogOK returns. The handler
    // runs at the press, when it is set.
    first = manager.ShowDialogOK("Title", "Message", "OK", "Close", [&](bool b) {
        answers.push_back(b);
        EXPECT_FALSE(manager.delegates().contains(first->ID));
        manager.DissmissDialog(first->ID);  // closing itself again: undefined, and no second run
        // Opens another dialog while the first is still being closed, so the table must allow an
        // insertion from inside a handler.
        followUp = manager.ShowDialogClose("Next", "Message", "Close", record)->ID;
    });
    Press("OnSubmit", std::to_string(first->ID));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(world.log().Contains("undefined id:" + std::to_string(first->ID), LogLevel::Warning));
    EXPECT_TRUE(manager.delegates().contains(followUp));
    // The first dialog is gone and the follow-up is the one left open.
    EXPECT_EQ(manager.delegates().size(), 1u);
}

// No plugin is registered here, so the call fails. The caller still gets a dialog object, with ID
// -1 and not in the table, so the result can be used without a null check.
TEST(DialogManager, WithoutThePluginTheDialogIsNotOpened) {
    engine::testing::World world;
    bool ran = false;
    std::shared_ptr<ZVNativeDialog> dialog =
        ZVDialogManager::SP().ShowDialogOK("Title", "Message", "OK", "Close", [&ran](bool) { ran = true; });
    EXPECT_EQ(dialog->ID, -1);
    EXPECT_TRUE(ZVDialogManager::SP().delegates().empty());
    EXPECT_TRUE(world.log().Contains(ZVDialogManager::kPluginClass, LogLevel::Error));
    EXPECT_TRUE(world.log().Contains("\"Title\" was not shown", LogLevel::Warning));
    // With no id there is nothing to close, so the handler is not told of a cancel.
    dialog->Destroy();
    EXPECT_FALSE(ran);
}

// The simplified and the unspecified Chinese settings get the Chinese labels; traditional Chinese
// and the other languages tried get the English ones.
TEST(DialogManager, RateLabelsFollowTheDeviceLanguage) {
    using engine::SystemLanguage;
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Chinese, "立刻评价"},      {SystemLanguage::ChineseSimplified, "立刻评价"},
        {SystemLanguage::ChineseTraditional, "OK"}, {SystemLanguage::English, "OK"},
        {SystemLanguage::Japanese, "OK"},
    };
    for (const auto& [language, ok] : cases) {
        // A new world for each language gives a new manager. The language must be set before SP()
        // is called, since the labels are already there when the manager is returned.
        engine::testing::World world;
        world.engine().platform().SetLanguage(language);
        const ZVDialogManager& manager = ZVDialogManager::SP();
        EXPECT_EQ(manager.OKLable, ok) << engine::LanguageName(language);
        EXPECT_EQ(manager.CancelLable, std::string(ok) == "OK" ? "Cancel" : "残忍拒绝");
        EXPECT_EQ(manager.gameObject()->name(), "ZVDialogManager");
    }
}

}  // namespace
}  // namespace Zelvo

namespace {

// Loading a scene destroys ordinary objects such as "Level", which serves as the control. The
// manager must survive, because the plugin sends its messages to the object by name.
TEST(DialogManager, ItsObjectStaysWhenAnotherSceneIsLoaded) {
    engine::testing::World world;
    Zelvo::ZVDialogManager& manager = Zelvo::ZVDialogManager::SP();
    engine::GameObject::Create("Level");
    ASSERT_TRUE(engine::LoadSceneAsync("Scenes/DropTarget"));
    // The load is asynchronous, so a step of the world is needed before the change of scene can be
    // seen.
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("Level"), nullptr) << "the old scene is gone";
    EXPECT_EQ(engine::GameObject::Find("ZVDialogManager"), manager.gameObject());
    // SP() must hand back the surviving manager and not make a second one.
    EXPECT_EQ(&Zelvo::ZVDialogManager::SP(), &manager);
}

}  // namespace
