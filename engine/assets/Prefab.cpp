// Building object trees from scene and prefab files.
//
// Objects are made detached (no hook runs), their fields read, and references resolved only once
// the whole file is built, so a reference may point forwards or into a sibling's subtree. The
// finished tree then enters the scene in one piece, which is when Awake and OnEnable run.
#include "engine/assets/Prefab.h"

#include <map>
#include <optional>

#include "engine/assets/ContentFile.h"
#include "engine/assets/ContentPrefetch.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Far beyond any real scene or prefab (the largest shipped one holds a few hundred objects).
constexpr size_t kMaxObjects = 100000;

// Builds the object trees of one file. BuildNode makes an object, its components and its children
// recursively, noting each object in byPath_; references met on the way are queued in pending_
// through the hook in the context, and Build resolves them at the end. InstallReferenceHook
// therefore has to come before Build. The pointers in byPath_ do not own anything: the trees do,
// so they are good only while the roots live.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string file) { context_.file = std::move(file); }

    ReadContext& context() { return context_; }

    // Returns the roots, still detached. An element that is not an object is logged and left out
    // while the others are built; a file over the limit gives an empty list.
    std::vector<std::unique_ptr<GameObject>> Build(const JsonValue& document) {
        std::vector<std::unique_ptr<GameObject>> roots;
        if (const size_t count = CountObjects(document); count > kMaxObjects) {
            context_.Error(Str("the file holds more than ", kMaxObjects,
                               " objects, far beyond any scene or prefab; none of them is made"));
            return roots;
        }
        if (document.isArray()) {
            const auto& items = document.asArray();
            for (size_t i = 0; i < items.size(); ++i) {
                ReadContext::Scope scope(context_, i);
                // The empty parent path makes a root's own name the start of its path.
                if (auto root = BuildNode(items[i], "")) roots.push_back(std::move(root));
            }
        } else if (auto root = BuildNode(document, "")) {
            roots.push_back(std::move(root));
        }
        // Has to wait for the last root, since an object in the first may refer to one in the
        // second, and to run while `roots` still owns the objects the queued setters write to.
        ResolveReferences();
        return roots;
    }

private:
    // The objects a document describes, counted (without recursion) up to one past kMaxObjects:
    // a file of a million objects is refused before the first of them takes any memory.
    static size_t CountObjects(const JsonValue& document) {
        // Nodes still to be visited, as pointers into the document. They are taken from the back,
        // so the order differs from the file's, which does not matter for a count.
        std::vector<const JsonValue*> open;
        auto openAll = [&open](const JsonValue& list) {
            for (const JsonValue& item : list.asArray()) open.push_back(&item);
        };
        if (document.isArray()) {
            openAll(document);
        } else {
            open.push_back(&document);
        }
        size_t count = 0;
        // Stops as soon as the count reaches 100001, which is enough for Build to refuse the file;
        // exactly 100000 objects still pass.
        while (!open.empty() && count <= kMaxObjects) {
            const JsonValue* node = open.back();
            open.pop_back();
            // Not counted, because BuildNode makes no object from such a node either.
            if (!node->isObject()) continue;
            ++count;
            const JsonValue* children = node->Find("children");
            if (children && children->isArray()) openAll(*children);
        }
        return count;
    }

    // A reference read but not yet resolved. `pointer` and `where` are copies of the context's
    // position at that moment, so a later error still names the field the reference stood in;
    // `assign` stores the target and returns false when it does not fit.
    struct Pending {
        std::string reference;
        std::string pointer;
        std::string where;
        std::function<bool(Object*)> assign;
    };

    // Gives null only for a node that is not an object; other mistakes are logged and cost just
    // the value concerned. Name and transform are taken ahead of the loop because the GameObject
    // is constructed from them.
    std::unique_ptr<GameObject> BuildNode(const JsonValue& node, const std::string& parentPath) {
        if (!node.isObject()) {
            context_.Error(std::string("expected an object, got ") + node.typeName());
            return nullptr;
        }
        std::string name = "GameObject";
        if (const JsonValue* value = node.Find("name")) {
            ReadContext::Scope scope(context_, "name");
            if (value->isString()) {
                name = value->asString();
            } else {
                context_.Error(std::string("expected a string, got ") + value->typeName());
            }
        }
        // With both keys present "rect" wins: the object gets a rectangle transform, and the loop
        // below reports "transform" without reading its fields.
        const JsonValue* rect = node.Find("rect");
        const JsonValue* plain = node.Find("transform");
        std::unique_ptr<Transform> transform =
            MakeTransform(rect ? "RectTransform" : "Transform", rect ? "rect" : "transform");
        std::unique_ptr<GameObject> object = GameObject::NewDetached(name, std::move(transform));

        // A child "Lock" of the root "Door" is entered as "Door/Lock". emplace does not overwrite,
        // so a second child of that name is built too, but "@Door/Lock" keeps meaning the first.
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        byPath_.emplace(path, object.get());

        for (const auto& [key, value] : node.asObject()) {
            ReadContext::Scope scope(context_, key);
            if (key == "name") continue;
            if (key == "tag") {
                if (value.isString())
                    object->set_tag(value.asString());
                else
                    context_.Error(std::string("expected a string, got ") + value.typeName());
            } else if (key == "active") {
                if (value.isBool())
                    object->set_activeSelfDetached(value.asBool());
                else
                    context_.Error(std::string("expected a boolean, got ") + value.typeName());
            } else if (key == "layer") {
                if (value.isInt())
                    object->set_layer(static_cast<int>(value.asInt()));
                else
                    context_.Error(std::string("expected an integer, got ") + value.typeName());
            } else if (key == "transform" || key == "rect") {
                if (rect && plain && key == "transform") {
                    context_.Error("an object has either \"transform\" or \"rect\", not both");
                    continue;
                }
                // The empty `skip` is there because a transform has no "type" member to pass over:
                // its keys are all meant as fields.
                ReadFields(*object->transform(), value, "");
            } else if (key == "components") {
                BuildComponents(*object, value);
            } else if (key == "children") {
                if (!value.isArray()) {
                    context_.Error(std::string("expected an array, got ") + value.typeName());
                    continue;
                }
                const auto& children = value.asArray();
                for (size_t i = 0; i < children.size(); ++i) {
                    ReadContext::Scope childScope(context_, i);
                    // A child that could not be built has been logged already; its siblings are
                    // still added.
                    if (auto child = BuildNode(children[i], path)) object->AddDetachedChild(std::move(child));
                }
            } else {
                context_.Error("unknown key \"" + key +
                               "\" (an object has name, tag, active, layer, transform or "
                               "rect, components, children)");
            }
        }
        return object;
    }

    // Makes the transform through the type registry, by class name. When the rectangle class is
    // missing, the object still gets a plain transform, and ReadFields then reports the members of
    // "rect" that this one has no field for.
    std::unique_ptr<Transform> MakeTransform(const char* typeName, const char* key) {
        const TypeInfo* type = TypeRegistry::FindByName(typeName);
        if (type && type->createComponent) {
            std::unique_ptr<Component> made = type->createComponent();
            if (auto* transform = dynamic_cast<Transform*>(made.get())) {
                // Ownership moves from the Component pointer to the Transform pointer; without the
                // release both would delete the object.
                made.release();
                return std::unique_ptr<Transform>(transform);
            }
        }
        // Falling back is worth a message only for the rectangle: for "Transform" the fallback is
        // the same class.
        if (std::string_view(typeName) != "Transform") {
            ReadContext::Scope scope(context_, key);
            context_.Error(std::string(typeName) + " is not available; using a plain transform");
        }
        return GameObject::NewTransform<Transform>();
    }

    // Adds the components in file order. An entry that cannot be used is logged and skipped, and
    // the rest are still added.
    void BuildComponents(GameObject& object, const JsonValue& list) {
        if (!list.isArray()) {
            context_.Error(std::string("expected an array, got ") + list.typeName());
            return;
        }
        const auto& items = list.asArray();
        for (size_t i = 0; i < items.size(); ++i) {
            ReadContext::Scope scope(context_, i);
            const JsonValue& item = items[i];
            const JsonValue* typeName = item.Find("type");
            if (!item.isObject() || !typeName || !typeName->isString()) {
                context_.Error("a component needs \"type\": the name of its class");
                continue;
            }
            const TypeInfo* type = TypeRegistry::FindByName(typeName->asString());
            // A type registered without a factory cannot be made from a file, so it is reported
            // like an unknown one.
            if (!type || !type->createComponent) {
                ReadContext::Scope typeScope(context_, "type");
                context_.Error("unknown component type \"" + typeName->asString() + "\"");
                continue;
            }
            std::unique_ptr<Component> made = type->createComponent();
            // Tested on the instance, which also catches classes derived from Transform. The
            // rejected instance is deleted when `made` goes out of scope.
            if (dynamic_cast<Transform*>(made.get())) {
                context_.Error("a transform is given with \"transform\" or \"rect\", not as a component");
                continue;
            }
            Component* component = object.AddComponentInstance(std::move(made));
            // "type" chose the class above and is no field, so it is passed over instead of being
            // reported as unknown.
            ReadFields(*component, item, "type");
        }
    }

    // Reads the members of `value` into the component's registered fields; `skip` is a key that
    // is not a field ("type").
    void ReadFields(Component& component, const JsonValue& value, std::string_view skip) {
        if (!value.isObject()) {
            context_.Error(std::string("expected an object, got ") + value.typeName());
            return;
        }
        const TypeInfo* type = TypeRegistry::TypeOf(component);
        if (!type || !type->fromObject) {
            context_.Error(component.TypeName() + " is not registered for scene files");
            return;
        }
        // Fields by name, each with the owner pointer ForEachField gives for it, since `read`
        // needs that pointer and not the component's. Should a name come up twice, the one visited
        // last is kept.
        std::map<std::string_view, std::pair<const FieldInfo*, void*>> fields;
        type->ForEachField(type->fromObject(&component), [&](const FieldInfo& field, void* owner) {
            fields[field.name] = {&field, owner};
        });
        // Goes by the file's members, so a field the file does not mention keeps the value its
        // constructor gave it.
        for (const auto& [key, item] : value.asObject()) {
            if (key == skip) continue;
            ReadContext::Scope scope(context_, key);
            auto it = fields.find(key);
            if (it == fields.end()) {
                context_.Error(type->name + " has no field \"" + key + "\"");
                continue;
            }
            it->second.first->read(it->second.second, item, context_);
        }
    }

    // Splits each queued reference at its last colon: "@Door/Lock:Lock" becomes the path
    // "Door/Lock" and the type "Lock", while "@Door/Lock" has no type and means the object itself.
    void ResolveReferences() {
        for (Pending& pending : pending_) {
            std::string_view reference = pending.reference;
            // Drops the first character unchecked, so whoever calls the hook must pass a reference
            // that begins with '@', never an empty one.
            reference.remove_prefix(1);  // '@'
            std::string_view path = reference, typeName;
            if (size_t colon = reference.rfind(':'); colon != std::string_view::npos) {
                path = reference.substr(0, colon);
                typeName = reference.substr(colon + 1);
            }
            // The context is moved back to where the reference was read, so the message points at
            // that field, and is restored after each one.
            std::string savedPointer = context_.pointer;
            std::string savedWhere = context_.where;
            context_.pointer = pending.pointer;
            context_.where = pending.where;
            Object* found = Lookup(path, typeName);
            // Two different mistakes: nothing was found under that path and type, or something was
            // found that the field cannot hold.
            if (!found) {
                context_.Error("dangling reference \"" + pending.reference + "\": no such object" +
                               (typeName.empty() ? "" : " or component") + " in this file");
            } else if (!pending.assign(found)) {
                context_.Error("reference \"" + pending.reference + "\" does not fit this field");
            }
            context_.pointer = std::move(savedPointer);
            context_.where = std::move(savedWhere);
        }
        pending_.clear();
    }

    // Without a type the object itself is the answer. With one it is the first component of that
    // class or a class derived from it; a type name the registry does not know gives null, just
    // like a missing path.
    Object* Lookup(std::string_view path, std::string_view typeName) {
        auto it = byPath_.find(std::string(path));
        if (it == byPath_.end()) return nullptr;
        GameObject* object = it->second;
        if (typeName.empty()) return object;
        const TypeInfo* wanted = TypeRegistry::FindByName(typeName);
        if (!wanted) return nullptr;
        for (const auto& component : object->components()) {
            const TypeInfo* type = TypeRegistry::TypeOf(*component);
            if (type && type->IsA(*wanted)) return component.get();
        }
        return nullptr;
    }

public:
    // The hook captures `this`, so the builder must stay where it is afterwards; both users keep
    // it as a local variable. The context's position is copied here because it will have moved on
    // by the time the reference is resolved.
    void InstallReferenceHook() {
        context_.deferReference = [this](const std::string& reference, std::function<bool(Object*)> assign) {
            pending_.push_back({reference, context_.pointer, context_.where, std::move(assign)});
        };
    }

private:
    ReadContext context_;
    std::map<std::string, GameObject*> byPath_;  // first object of each path wins
    std::vector<Pending> pending_;
};

}  // namespace

Prefab::~Prefab() = default;

// Mistakes inside the file do not prevent a prefab: as long as one object was built it is
// returned, with their number in errorCount.
std::shared_ptr<Prefab> Prefab::FromText(std::string_view text, std::string displayName) {
    JsonValue document;
    if (!ParseContentJson(text, displayName, &document)) return nullptr;
    TreeBuilder builder(displayName);
    builder.InstallReferenceHook();
    // make_shared cannot reach the private constructor.
    std::shared_ptr<Prefab> prefab(new Prefab());
    prefab->templates_ = builder.Build(document);
    // Taken after Build, so that references which failed to resolve are counted too.
    prefab->errors_ = builder.context().errors;
    prefab->displayName_ = std::move(displayName);
    // Reached for an empty array, for a file whose entries were all rejected and for one refused
    // for its size.
    if (prefab->templates_.empty()) {
        Debug::LogError(Str(prefab->displayName_, ": holds no object"));
        return nullptr;
    }
    return prefab;
}

std::shared_ptr<Prefab> Prefab::LoadFile(const std::filesystem::path& file, std::string displayName) {
    std::string text;
    if (!ReadContentFile(file, displayName, &text)) return nullptr;
    return FromText(text, std::move(displayName));
}

// Only the first root is copied, even when the file holds an array; the others can be reached
// through templates().
GameObject* Prefab::Instantiate(Transform* parent) const {
    if (templates_.empty()) return nullptr;
    return GameObject::Instantiate(*templates_.front(), parent);
}

GameObject* Prefab::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
    if (templates_.empty()) return nullptr;
    return GameObject::Instantiate(*templates_.front(), position, rotation, parent);
}

namespace {

// Build finishes before the loop starts, so references between roots are in place before the first
// tree is attached. The trees then enter one after another, in file order.
std::vector<GameObject*> BuildScene(const JsonValue& document, const std::string& displayName) {
    TreeBuilder builder(displayName);
    builder.InstallReferenceHook();
    std::vector<GameObject*> roots;
    for (auto& tree : builder.Build(document))
        roots.push_back(GameObject::AttachTree(std::move(tree), nullptr));
    return roots;
}

}  // namespace

// An empty result stands for unusable text as well as for a file without objects; LoadSceneAsync
// takes it as failure.
std::vector<GameObject*> LoadSceneText(std::string_view text, const std::string& displayName) {
    JsonValue document;
    if (!ParseContentJson(text, displayName, &document)) return {};
    return BuildScene(document, displayName);
}

// Adds to whatever the scene already holds; clearing it first is left to LoadSceneAsync. A
// document parsed ahead is used if there is one, otherwise the file is read here.
std::vector<GameObject*> LoadScene(std::string_view logicalPath) {
    std::filesystem::path file;
    if (!Resources::FindFile(logicalPath, {".prefab.json"}, &file)) {
        Debug::LogError(
            Str("scene \"", logicalPath, "\" not found under ", Resources::ContentRoot().string()));
        return {};
    }
    const std::string displayName = std::string(logicalPath) + ".prefab.json";
    // Read and parsed ahead (ContentPrefetch) while the frames before the load went by.
    if (JsonValue document; ContentPrefetch::Take(file, &document)) return BuildScene(document, displayName);
    std::string text;
    std::string error;
    if (!Resources::ReadFile(file, &text, &error)) {
        Debug::LogError(Str("scene \"", logicalPath, "\": cannot read ", file.string(), " (", error, ")"));
        return {};
    }
    return LoadSceneText(text, displayName);
}

namespace {

// The scene a load asked for in this frame is to replace the current one with. Each load would
// clear the scene and build its file again, so of many asks in one frame (a boot scene with
// thousands of loaders) only the last one's is built, once.
struct PendingSceneLoad {
    // Set from the first request until the posted task takes it, so a value here also means that a
    // task is already waiting.
    std::optional<std::string> path;
};

}  // namespace

// True means the load was accepted, not that it worked: only the file's existence is checked here.
// If it later yields no object, the run ends with exit code 1.
bool LoadSceneAsync(std::string_view logicalPath) {
    std::filesystem::path file;
    // Checked while the current scene still stands, so a wrong name leaves that scene untouched.
    if (!Resources::FindFile(logicalPath, {".prefab.json"}, &file)) {
        Debug::LogError(
            Str("scene \"", logicalPath, "\" not found under ", Resources::ContentRoot().string()));
        return false;
    }
    Engine& engine = Engine::Current();
    PendingSceneLoad& pending = engine.Service<PendingSceneLoad>();
    // The waiting task reads the path only when it runs, so replacing it is enough. Asking for A
    // and then B logs a warning and builds just B; asking for A twice is silent.
    if (pending.path) {
        if (*pending.path != logicalPath)
            Debug::LogWarning(Str("scene \"", logicalPath, "\" asked for while \"", *pending.path,
                                  "\" was still to load; only \"", logicalPath, "\" loads"));
        pending.path = std::string(logicalPath);
        return true;
    }
    pending.path = std::string(logicalPath);
    // The task does not capture `logicalPath`, a view whose text may be gone by then; it finds the
    // path in the service instead.
    engine.mainThread().Post([&engine] {
        PendingSceneLoad& load = engine.Service<PendingSceneLoad>();
        if (!load.path) return;
        const std::string path = std::move(*load.path);
        // Moving the string out leaves the optional set, so it is reset explicitly, and before the
        // load: a request made while the new scene is being built then posts its own task instead
        // of changing a path nobody will read.
        load.path.reset();
        engine.scene().ClearForLoad();
        // The scene that asked is gone with the rest: with nothing loaded in its place there is
        // nothing left to show or to tap, so the run ends as a failed start.
        const bool loaded = !LoadScene(path).empty();
        // What was read ahead for the scene and not used is not wanted any more.
        ContentPrefetch::Clear();
        if (!loaded) {
            Debug::LogError(Str("nothing to show: the scene \"", path, "\" did not load; the game stops"));
            engine.RequestQuit(1);
        }
    });
    return true;
}

}  // namespace engine
