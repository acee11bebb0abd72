// Every day of the level table, loaded into the main scene as the game loads it, names only what
// exists: the objects, blocks and variables its flowcharts use, the methods and arguments it sends
// by name (cards, items, result pictures, the data flowchart's blocks), the sprites and sounds of
// its objects, and every language's text for what it shows (its captions, cards, items and hints).
// The days come from the level table, so a day added later is checked without touching this file.
// A small broken day shows that each kind of dangling name is caught.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/flow/Block.h"
#include "engine/flow/Command.h"
#include "engine/flow/EventHandler.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/commands/CallBlock.h"
#include "engine/flow/commands/Conditions.h"
#include "engine/flow/commands/VariableCommands.h"
#include "engine/reflect/JsonMapper.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/achievements/Card.h"
#include "game/commands/CallMethodByName.h"
#include "game/commands/ItemCommands.h"
#include "game/core/GameFacade.h"
#include "game/core/VantorTool.h"
#include "game/hints/AnswerTip.h"
#include "game/hints/TextTip.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ItemBase.h"
#include "game/inventory/ItemType.h"
#include "game/inventory/PickItemDrag.h"
#include "game/inventory/StoreItem.h"
#include "game/levels/Level.h"
#include "game/presentation/LTLocalization.h"
#include "game/presentation/LocalizedText.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::testing::World;
using Problems = std::vector<std::string>;

// Reads a JSON array at path into records, mapped by Record's reflected fields. A failure is
// recorded with EXPECT, because ASSERT cannot be used in a function that returns a value; the
// caller then goes on with whatever records were filled, possibly none.
template <typename Record>
std::vector<Record> Table(const char* path) {
    std::vector<Record> records;
    std::string error;
    auto text = engine::Resources::LoadText(path);
    // The test of text comes first, so a missing file is never dereferenced; the message then
    // shows the path with an empty error.
    EXPECT_TRUE(text && engine::JsonMapper::FromJson(text->text(), &records, &error))
        << path << ": " << error;
    return records;
}

// Builds the path by walking up the parents and putting each name in front, so a Flowchart
// directly under the root Broken gives "Broken/Flowchart".
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

// The object a lookup by name or path ("UICanvas/Top_Panel") finds as the game's does, except that
// inactive objects count too: a day may wake an object before it calls it.
const GameObject* FindNamed(const GameObject& object, std::string_view name) {
    // Depth first, with the object itself tested before its children, so among objects of the same
    // name the first in tree order is returned. The name is compared whole; a path with slashes is
    // split by the overload below.
    if (object.name() == name) return &object;
    for (const auto& child : object.children()) {
        if (const GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}
const GameObject* FindNamed(std::string_view nameOrPath) {
    // The game's own lookup goes first, so when an active and an inactive object share a name, the
    // active one is checked.
    if (const GameObject* active = GameObject::Find(nameOrPath)) return active;
    const size_t slash = nameOrPath.find('/');
    for (const auto& root : engine::Engine::Current().scene().roots()) {
        // A plain name is searched for in the whole tree of every root. A path is split at its
        // first slash: "UICanvas/Top_Panel" wants a root called "UICanvas" and hands "Top_Panel"
        // to its transform. If a root matches but the rest is not below it, the search goes on
        // with the next root.
        if (slash == std::string_view::npos) {
            if (const GameObject* found = FindNamed(*root, nameOrPath)) return found;
        } else if (root->name() == nameOrPath.substr(0, slash)) {
            if (const engine::Transform* found = root->transform()->Find(nameOrPath.substr(slash + 1)))
                return found->gameObject();
        }
    }
    return nullptr;
}

// Tells whether a component of the object has a reflected method of that name. Nothing is called,
// and the argument's type is not compared.
bool HasMethod(const GameObject& object, std::string_view method) {
    for (engine::Component* component : object.GetComponents<engine::Component>()) {
        const engine::TypeInfo* type = engine::TypeRegistry::TypeOf(*component);
        // FindMethod may change this pointer, so it is set afresh for each component. It is then
        // dropped, since the answer needs no call.
        void* adjusted = component;
        // A component without type information is passed over rather than reported.
        if (type && type->FindMethod(method, &adjusted)) return true;
    }
    return false;
}

bool HasSprite(const std::string& atlasPath, const std::string& sprite) {
    // The cast gives null both when nothing loads and when the asset is not an atlas, so a missing
    // atlas and a missing sprite give the same answer.
    auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(engine::Resources::Load("atlas", atlasPath));
    return atlas && atlas->GetSprite(sprite);
}

// The constructor loads the main scene and all the tables; a test then loads a day and passes it
// to CheckDay. The checks add lines to a Problems list instead of failing at once, so one run
// shows everything wrong with a day, and the broken day's test can look for the very same lines.
class DayReferencesTest : public ::testing::Test {
protected:
    DayReferencesTest() {
        // Types and content root are set before the first load, because the scene's components are
        // named by type and its files are found below that root.
        game::RegisterGameTypes();
        engine::Resources::SetContentRoot(World::ShippedContent());
        engine::LoadScene("Scenes/Main");
        world.Step(30);  // the facade's start-up, so the data flowchart and the panels are there
        levels = Table<Level>("Jsons/Level");
        cards = Table<Card>("Jsons/Card");
        // Items are taken from the running inventory, not read from their file here. Each is
        // copied as an ItemBase, which holds the ID, type and name that the checks use.
        if (InventoryManager* inventory = InventoryManager::Instance()) {
            for (const ItemPtr& item : inventory->itemList()) items.push_back(*item);
        }
        // With no items every item check would report its own missing item; this failure names the
        // common cause.
        EXPECT_FALSE(items.empty()) << "the item table did not load";
        textTips = Table<TextTip>("Jsons/TextTip");
        answerTips = Table<AnswerTip>("Jsons/AnswerTip");
        for (auto language : {engine::SystemLanguage::ChineseSimplified,
                              engine::SystemLanguage::ChineseTraditional, engine::SystemLanguage::Japanese,
                              engine::SystemLanguage::Korean, engine::SystemLanguage::English}) {
            // The switch has to come before textData is read, as the shared table holds one
            // language at a time. Its entries are kept in texts under the language's code. English
            // comes last and so stays the current language while the days load.
            LTLocalization::ManualSetLanguage(language);
            texts[std::string(LTLocalization::GetLanguageAB(language))] = LTLocalization::Shared()->textData;
        }
        // Drops what start-up logged, so that it is not counted against the first day loaded.
        world.log().Clear();
    }

    // Loads "Protos/Levels/" + name as the level system does; what the load logged is a problem.
    GameObject* LoadDay(const std::string& name, Problems* problems) {
        GameObject* day = VantorTool::InstantiateGO("Protos/Levels/" + name);
        // The frame runs before the log is read, so messages from the day's first update count as
        // load problems too.
        world.Step();
        for (const auto& entry : world.log().Entries()) {
            // Warnings count as well as errors; just Info entries are let through.
            if (entry.level != engine::LogLevel::Info) problems->push_back("load: " + entry.message);
        }
        // Emptied so that this day's messages are not reported again for the next one.
        world.log().Clear();
        if (!day) problems->push_back("no level template Protos/Levels/" + name);
        return day;
    }

    // Adds one problem per language that lacks the key, so a key missing in two languages gives
    // two lines. The key's presence is tested, not what its text says.
    void CheckText(const std::string& key, const std::string& where, Problems* problems) const {
        for (const auto& [language, table] : texts) {
            if (!table.count(key)) problems->push_back(where + ": no " + language + " text \"" + key + "\"");
        }
    }

    void CheckItem(int id, const std::string& where, Problems* problems) const {
        for (const ItemBase& item : items) {
            if (item.ID == id) return;
        }
        problems->push_back(where + ": no item " + std::to_string(id) + " in Jsons/Item");
    }

    // One item of the type is enough, because the callers name a kind of item and not a particular
    // one.
    void CheckItemType(ItemType type, const std::string& where, Problems* problems) const {
        for (const ItemBase& item : items) {
            if (item.ItemType == type) return;
        }
        problems->push_back(where + ": no item of type " + ItemTypeName(type) + " in Jsons/Item");
    }

    // What a message by name needs besides its target: the card, item, result picture or data
    // flowchart block its text names.
    void CheckCallArgument(const std::string& method, const std::string& arg, const std::string& where,
                           Problems* problems) const {
        // The ID is compared as text, so "7" finds card 7 but "07" does not. A method that is not
        // named in this chain passes without a look at its argument.
        if (method == "UpdateCardInfo") {
            bool found = false;
            for (const Card& card : cards) found = found || std::to_string(card.ID) == arg;
            if (!found) problems->push_back(where + ": no card " + arg + " in Jsons/Card");
        } else if (method == "StoreItem") {
            // atoi gives 0 for text that does not start with a number, so such an argument is
            // looked up as item 0.
            CheckItem(std::atoi(arg.c_str()), where, problems);
        } else if (method == "ShowJieSuan_PanelInfo") {
            // "win-<picture>-<kind>"
            const size_t first = arg.find('-'), last = arg.rfind('-');
            const std::string result = arg.substr(0, first);
            // Text without a hyphen has no first position, and "win-day1" has the same first and
            // last one. Both are turned away here, before the picture is cut out between the two
            // hyphens.
            if (first == std::string::npos || last == first || (result != "win" && result != "lose")) {
                problems->push_back(where + ": \"" + arg + "\" is not win|lose-<picture>-<kind>");
            } else if (!HasSprite("Atlas/GOAtlas", arg.substr(first + 1, last - first - 1))) {
                problems->push_back(where + ": no result picture \"" +
                                    arg.substr(first + 1, last - first - 1) + "\" in Atlas/GOAtlas");
            }
        } else if (method == "BlockStartExecution") {
            // InstanceIfAny may give null; a missing facade is then reported like a missing block.
            GameFacade* facade = GameFacade::InstanceIfAny();
            if (!facade || !facade->FindDataFCBlock(arg))
                problems->push_back(where + ": the data flowchart has no block \"" + arg + "\"");
        }
    }

    // Goes through the blocks in order, first the event handler and then the commands. The
    // flowchart is not run, so commands behind a condition that would be false are checked too.
    void CheckFlowchart(const engine::Flowchart& flowchart, Problems* problems) const {
        const std::string owner = PathOf(*flowchart.gameObject());
        auto hasVariable = [&](const std::string& key) { return flowchart.variables().Find(key) != nullptr; };
        for (engine::Block* block : flowchart.blocks()) {
            const std::string at = owner + " block \"" + block->blockName + "\"";
            if (engine::EventHandler* handler = block->eventHandler.get()) {
                // rfind with position 0 is a starts-with test. Handlers and commands report a
                // broken setup through a summary that begins with "Error".
                if (handler->GetSummary().rfind("Error", 0) == 0)
                    problems->push_back(at + " handler: " + handler->GetSummary());
                if (auto* drop = dynamic_cast<PickItemDrag*>(handler)) {
                    for (ItemType type : drop->itemTypes) CheckItemType(type, at + " handler", problems);
                }
            }
            for (int i = 0; i < block->commandCount(); ++i) {
                engine::Command* command = block->CommandAt(i);
                // An empty slot is skipped but keeps its index, so the numbers in the messages
                // match the positions in the block.
                if (!command) continue;
                const std::string where =
                    at + " command " + std::to_string(i) + " (" + command->DisplayName() + ")";
                // This does not end the checks of the command; a more exact problem may be added
                // below for the same mistake.
                if (command->GetSummary().rfind("Error", 0) == 0)
                    problems->push_back(where + ": " + command->GetSummary());
                // An empty key names no variable and is passed over, since the right-hand side of
                // a condition or assignment may be a plain value.
                auto variable = [&](const std::string& key) {
                    if (!key.empty() && !hasVariable(key))
                        problems->push_back(where + ": no variable \"" + key + "\"");
                };
                // The cast also matches classes derived from Condition. Both sides are checked,
                // because the value may be read from another variable.
                if (auto* condition = dynamic_cast<engine::Condition*>(command)) {
                    variable(condition->variable);
                    variable(condition->value.variable);
                } else if (auto* set = dynamic_cast<engine::SetVariable*>(command)) {
                    variable(set->variable);
                    variable(set->value.variable);
                } else if (auto* call = dynamic_cast<engine::CallBlock*>(command)) {
                    // A call without a target flowchart means a block of the flowchart it stands
                    // in.
                    const engine::Flowchart* target =
                        call->targetFlowchart ? call->targetFlowchart.get() : &flowchart;
                    if (!target->FindBlock(call->block))
                        problems->push_back(where + ": no block \"" + call->block + "\" in " +
                                            PathOf(*target->gameObject()));
                } else if (auto* message = dynamic_cast<CallMethodByName*>(command)) {
                    // Object, method and argument are checked in that order, and the first failure
                    // ends the chain, as each step needs the one before. For "UICanvas/Top_Panel"
                    // with "NoSuch" the object is found, the method is reported and the value is
                    // not looked at.
                    const GameObject* target = FindNamed(message->targetObjectName);
                    const std::string method = message->methodName.Get();
                    if (!target) {
                        problems->push_back(where + ": no object \"" + message->targetObjectName + "\"");
                    } else if (!HasMethod(*target, method)) {
                        problems->push_back(where + ": \"" + message->targetObjectName +
                                            "\" has no method \"" + method + "\"");
                    } else {
                        CheckCallArgument(method, message->value.Get(), where, problems);
                    }
                } else if (auto* interaction = dynamic_cast<ItemInteractionByPlot*>(command)) {
                    CheckItemType(interaction->itemType, where, problems);
                }
            }
        }
    }

    // The objects of the day and the tables' rows for it; problems name the object or row.
    Problems CheckDay(const GameObject& day, int dayId) const {
        // The day's objects come from its tree, while dayId picks the rows of the card and hint
        // tables. Problems from both go into one list.
        Problems problems;
        for (auto* flowchart : day.GetComponentsInChildren<engine::Flowchart>(true))
            CheckFlowchart(*flowchart, &problems);
        for (auto* caption : day.GetComponentsInChildren<game::LocalizedText>(true))
            CheckText(caption->key, PathOf(*caption->gameObject()), &problems);
        for (auto* store : day.GetComponentsInChildren<StoreItem>(true)) {
            const std::string where = PathOf(*store->gameObject());
            CheckItem(store->Id, where, &problems);
            // The block is optional, so an empty name is fine. A name without a flowchart to hold
            // it counts as missing.
            if (!store->BlockName.empty() &&
                (!store->Flowchart || !store->Flowchart->FindBlock(store->BlockName)))
                problems.push_back(where + ": no block \"" + store->BlockName +
                                   "\" to run after the pick-up");
            for (const ItemBase& item : items) {
                // An unknown Id matches no row here, and CheckItem has already reported it, so it
                // does not bring sprite or text problems as well.
                if (item.ID != store->Id) continue;
                if (!HasSprite("Atlas/ItemAtlas", item.Name))
                    problems.push_back(where + ": no sprite \"" + item.Name + "\" in Atlas/ItemAtlas");
                CheckText("item_" + item.Name, where, &problems);
            }
        }
        for (const Card& card : cards) {
            if (card.Level != dayId) continue;
            const std::string where = "card " + std::to_string(card.ID);
            if (!HasSprite("Atlas/" + card.AtlasPath, card.Path))
                problems.push_back(where + ": no sprite \"" + card.Path + "\" in Atlas/" + card.AtlasPath);
            CheckText(card.NameKey(), where, &problems);
        }
        for (const TextTip& tip : textTips) {
            // Text hints use the key "t" plus the Id and answer hints the bare Id, so hints with
            // Id 3 need the texts "t3" and "3".
            if (tip.Level == dayId)
                CheckText("t" + std::to_string(tip.Id), "text hint " + std::to_string(tip.Id), &problems);
        }
        for (const AnswerTip& tip : answerTips) {
            if (tip.Level != dayId) continue;
            const std::string where = "answer hint " + std::to_string(tip.Id);
            if (!HasSprite("Atlas/" + tip.AtlasPath, tip.TipImg))
                problems.push_back(where + ": no sprite \"" + tip.TipImg + "\" in Atlas/" + tip.AtlasPath);
            CheckText(std::to_string(tip.Id), where, &problems);
        }
        return problems;
    }

    // Puts each problem on its own indented line, starting with a line break so the list can
    // follow a message directly. An empty list gives empty text.
    static std::string Lines(const Problems& problems) {
        std::string text;
        for (const auto& problem : problems) text += "\n  " + problem;
        return text;
    }

    // Declared first, so it is built before the members below and destroyed after them.
    World world;
    std::vector<Level> levels;
    std::vector<Card> cards;
    std::vector<ItemBase> items;
    std::vector<TextTip> textTips;
    std::vector<AnswerTip> answerTips;
    std::map<std::string, std::map<std::string, std::string, std::less<>>> texts;  // by language code
};

TEST_F(DayReferencesTest, EveryDayOfTheLevelTableNamesOnlyWhatExists) {
    // With an empty table the loop below would run no checks and the test would pass.
    ASSERT_FALSE(levels.empty());
    for (const Level& level : levels) {
        SCOPED_TRACE(level.Name);
        Problems problems;
        if (GameObject* day = LoadDay(level.Name, &problems)) {
            Problems found = CheckDay(*day, level.Id);
            problems.insert(problems.end(), found.begin(), found.end());
            // Destroyed objects go at the end of the frame, so a frame is run before the next day
            // loads. Otherwise a lookup by name could find an object of the day before.
            engine::Object::Destroy(day);
            world.Step();
        }
        // EXPECT lets the remaining days be checked after one has failed.
        EXPECT_TRUE(problems.empty()) << level.Name << " names what does not exist:" << Lines(problems);
    }
}

// One name of each kind that exists nowhere, and the problem it must give.
TEST_F(DayReferencesTest, EachKindOfDanglingNameIsFound) {
    // Most entries are right up to one wrong name, so that the check meant for it is reached:
    // "UICanvas" exists and has UpdateCardInfo, which leaves card 9999 as the mistake. "Openned"
    // differs from the declared "Opened" by one letter, and "Count" is not declared at all.
    constexpr const char* kBrokenDay = R"({
      "name": "Broken", "tag": "Level",
      "children": [
        { "name": "Lamp", "components": [
            { "type": "SpriteRenderer", "sprite": "sprite:Atlas/RoomAtlas#no_such_sprite" },
            { "type": "StoreItem", "Id": 9999 } ] },
        { "name": "Sign", "components": [ { "type": "LocalizedText", "key": "no_such_text" } ] },
        { "name": "Flowchart", "components": [
            { "type": "Flowchart",
              "variables": [ { "key": "Opened", "type": "boolean", "value": false } ],
              "blocks": [
                { "name": "Tap", "commands": [
                    { "type": "If", "variable": "Openned", "compare": "==", "value": true },
                    { "type": "End" },
                    { "type": "SetVariable", "variable": "Count", "value": 1 },
                    { "type": "Call", "block": "Opne" },
                    { "type": "PlaySound", "soundClip": "audio:Audios/no_such_sound" },
                    { "type": "SetActive", "target": "@Broken/NoSuchObject", "active": true },
                    { "type": "CallMethodByName", "targetObjectName": "NoSuchObject", "methodName": "Open" },
                    { "type": "CallMethodByName", "targetObjectName": "UICanvas", "methodName": "OpenDoor" },
                    { "type": "CallMethodByName", "targetObjectName": "UICanvas/NoSuchPanel", "methodName": "Show" },
                    { "type": "CallMethodByName", "targetObjectName": "UICanvas/Top_Panel", "methodName": "NoSuch" },
                    { "type": "CallMethodByName", "targetObjectName": "UICanvas", "methodName": "UpdateCardInfo",
                      "value": "9999" },
                    { "type": "CallMethodByName", "targetObjectName": "UICanvas",
                      "methodName": "ShowJieSuan_PanelInfo", "value": "win-no_such_picture-null" },
                    { "type": "CallMethodByName", "targetObjectName": "UICanvas",
                      "methodName": "BlockStartExecution", "value": "NoSuchBlock" } ] } ] } ] } ] })";
    Problems problems;
    GameObject* day =
        engine::LoadSceneText(std::string("[") + kBrokenDay + "]", "Broken.prefab.json").front();
    world.Step();
    for (const auto& entry : world.log().Entries()) {
        // The same rule as in LoadDay. CheckDay has no test of its own for a renderer's sprite or
        // a sound clip, so those names have to show up in the log or in a command's summary.
        if (entry.level != engine::LogLevel::Info) problems.push_back("load: " + entry.message);
    }
    Problems found = CheckDay(*day, 0);
    problems.insert(problems.end(), found.begin(), found.end());
    // Joined into one text, so the expected pieces may stand in any order and further problems do
    // no harm.
    const std::string all = Lines(problems);
    // "no such object" is not a wording of the checks above: it belongs to the
    // "@Broken/NoSuchObject" reference. "no object" is what the check of a message's target
    // writes, so the two mistakes are told apart.
    for (const char* expected :
         {"no_such_sprite", "no item 9999", "no EN text \"no_such_text\"", "no JP text \"no_such_text\"",
          "no variable \"Openned\"", "no variable \"Count\"", "no block \"Opne\"", "no_such_sound",
          "NoSuchObject\": no such object", "no object \"NoSuchObject\"", "has no method \"OpenDoor\"",
          "no object \"UICanvas/NoSuchPanel\"", "\"UICanvas/Top_Panel\" has no method \"NoSuch\"",
          "no card 9999", "no result picture \"no_such_picture\"", "no block \"NoSuchBlock\""}) {
        EXPECT_NE(all.find(expected), std::string::npos) << "missing \"" << expected << "\" in:" << all;
    }
}

}  // namespace
