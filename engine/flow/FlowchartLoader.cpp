// Building blocks, handlers and commands from a flowchart's "blocks" field.
#include "engine/flow/FlowchartLoader.h"

#include <map>
#include <set>

#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/flow/Command.h"
#include "engine/flow/EventHandler.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Keeps a description of the place for the messages of one nested reader.
class WhereScope {
public:
    WhereScope(ReadContext& c, std::string where) : context_(c), saved_(std::move(c.where)) {
        c.where = std::move(where);
    }
    ~WhereScope() { context_.where = std::move(saved_); }
    WhereScope(const WhereScope&) = delete;
    WhereScope& operator=(const WhereScope&) = delete;

private:
    ReadContext& context_;
    std::string saved_;
};

// Fields the flowchart sets itself; a file may not.
const std::set<std::string, std::less<>> kInternalFields = {"parentBlock"};

// Reads the members of `value` (but "type") into the component's registered fields.
void ReadComponentFields(Component& component, const TypeInfo& type, const JsonValue& value, ReadContext& c,
                         const std::string& where) {
    std::map<std::string_view, std::pair<const FieldInfo*, void*>> fields;
    type.ForEachField(type.fromObject(&component), [&](const FieldInfo& field, void* owner) {
        fields[field.name] = {&field, owner};
    });
    for (const auto& [key, item] : value.asObject()) {
        if (key == "type") continue;
        ReadContext::Scope scope(c, key);
        WhereScope words(c, where + ", field \"" + key + "\"");
        auto it = fields.find(key);
        if (it == fields.end() || kInternalFields.contains(key)) {
            c.Error(it == fields.end() ? type.name + " has no such field"
                                       : "is set by the flowchart, not in files");
            continue;
        }
        it->second.first->read(it->second.second, item, c);
    }
}

// Makes a component of the named class, which must derive from `base`; null (logged) otherwise.
Component* MakePart(GameObject& object, const JsonValue& part, const TypeInfo& base, const char* what,
                    ReadContext& c, const std::string& where, const TypeInfo** madeType) {
    const JsonValue* typeName = part.Find("type");
    if (!part.isObject() || !typeName || !typeName->isString()) {
        WhereScope words(c, where);
        c.Error(std::string("a ") + what + " needs \"type\": the name of its class");
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::FindByName(typeName->asString());
    if (!type || !type->createComponent || !type->IsA(base)) {
        ReadContext::Scope scope(c, "type");
        WhereScope words(c, where);
        c.Error(std::string("\"") + typeName->asString() + "\" is no " + what + " class" +
                (type ? "" : " (unknown type)"));
        return nullptr;
    }
    *madeType = type;
    return object.AddComponentInstance(type->createComponent());
}

void ReadBlock(Flowchart& flowchart, const JsonValue& part, std::set<std::string, std::less<>>& names,
               size_t position, ReadContext& c) {
    GameObject& object = *flowchart.gameObject();
    if (!part.isObject()) {
        c.Error(std::string("a block is an object with \"name\", \"handler\" and \"commands\", got ") +
                part.typeName());
        return;
    }
    const JsonValue* name = part.Find("name");
    std::string blockName;
    if (!name || !name->isString() || name->asString().empty()) {
        WhereScope words(c, Str("block ", position));
        c.Error("a block needs a \"name\"");
        return;
    }
    blockName = name->asString();
    std::string where = "block \"" + blockName + "\"";
    if (!names.insert(blockName).second) {
        ReadContext::Scope scope(c, "name");
        WhereScope words(c, where);
        c.Error("a second block of this name; names must be unique in a flowchart, so this one is left out");
        return;
    }
    auto* block = static_cast<Block*>(object.AddComponentInstance(GameObject::NewComponent<Block>()));
    block->blockName = blockName;

    static const TypeInfo* commandBase = TypeRegistry::Find<Command>();
    static const TypeInfo* handlerBase = TypeRegistry::Find<EventHandler>();
    for (const auto& [key, value] : part.asObject()) {
        ReadContext::Scope scope(c, key);
        if (key == "name") continue;
        if (key == "description") {
            if (value.isString()) {
                block->description = value.asString();
            } else {
                WhereScope words(c, where);
                c.Error(std::string("expected a string, got ") + value.typeName());
            }
        } else if (key == "handler") {
            if (value.isNull()) continue;
            std::string handlerWhere = where + ", handler";
            const TypeInfo* type = nullptr;
            auto* handler = static_cast<EventHandler*>(
                MakePart(object, value, *handlerBase, "event handler", c, handlerWhere, &type));
            if (!handler) continue;
            ReadComponentFields(*handler, *type, value, c, handlerWhere + " (" + type->name + ")");
            handler->set_parentBlock(block);
            block->eventHandler = handler;
        } else if (key == "commands") {
            if (!value.isArray()) {
                WhereScope words(c, where);
                c.Error(std::string("expected an array of commands, got ") + value.typeName());
                continue;
            }
            const auto& items = value.asArray();
            for (size_t i = 0; i < items.size(); ++i) {
                ReadContext::Scope item(c, i);
                std::string commandWhere = Str(where, ", command ", block->commandCount());
                const TypeInfo* type = nullptr;
                auto* command = static_cast<Command*>(
                    MakePart(object, items[i], *commandBase, "command", c, commandWhere, &type));
                if (!command) continue;
                block->AppendCommand(command);
                ReadComponentFields(*command, *type, items[i], c, commandWhere + " (" + type->name + ")");
            }
        } else {
            WhereScope words(c, where);
            c.Error("unknown key \"" + key + "\" (a block has name, description, handler and commands)");
        }
    }
}

bool ReadBlocks(Flowchart& flowchart, const JsonValue& value, ReadContext& c) {
    if (!flowchart.gameObject()) {
        c.Error("blocks can only be read into a flowchart on an object");
        return false;
    }
    if (!value.isArray()) {
        c.Error(std::string("expected an array of blocks, got ") + value.typeName());
        return false;
    }
    int before = c.errors;
    std::set<std::string, std::less<>> names;
    for (Block* existing : flowchart.blocks()) names.insert(existing->blockName);
    const auto& items = value.asArray();
    for (size_t i = 0; i < items.size(); ++i) {
        ReadContext::Scope scope(c, i);
        ReadBlock(flowchart, items[i], names, i, c);
    }
    return c.errors == before;
}

JsonValue WritePart(const Component& part) {
    const TypeInfo* type = TypeRegistry::TypeOf(part);
    JsonValue::Object out;
    if (!type || !type->fromObject) return out;
    out.emplace_back("type", type->name);
    WriteContext w;
    type->ForEachField(static_cast<const void*>(type->fromObject(const_cast<Component*>(&part))),
                       [&](const FieldInfo& field, const void* owner) {
                           if (kInternalFields.contains(field.name)) return;
                           out.emplace_back(field.name, field.write(owner, w));
                       });
    return out;
}

JsonValue WriteBlocks(const Flowchart& flowchart) {
    JsonValue::Array blocks;
    for (const Block* block : flowchart.blocks()) {
        JsonValue::Object entry{{"name", block->blockName}};
        if (!block->description.empty()) entry.emplace_back("description", block->description);
        if (block->eventHandler) entry.emplace_back("handler", WritePart(*block->eventHandler));
        JsonValue::Array commands;
        for (const auto& command : block->commands) {
            if (command) commands.push_back(WritePart(*command));
        }
        entry.emplace_back("commands", std::move(commands));
        blocks.push_back(std::move(entry));
    }
    return blocks;
}

}  // namespace

void AddBlocksField(TypeBuilder<Flowchart>& t) {
    FieldInfo field;
    field.name = "blocks";
    field.kind = FieldKind::List;
    field.typeName = "list<Block>";
    field.read = [](void* object, const JsonValue& value, ReadContext& c) {
        return ReadBlocks(*static_cast<Flowchart*>(object), value, c);
    };
    field.write = [](const void* object, WriteContext&) {
        return WriteBlocks(*static_cast<const Flowchart*>(object));
    };
    t.info().fields.push_back(std::move(field));
}

}  // namespace engine
