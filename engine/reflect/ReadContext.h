// What a field reader needs besides the value: where it is (file and JSON pointer, for messages),
// whether references may appear (scene files) and how to resolve them once the file is built.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

struct ReadContext {
    std::string file;     // logical path or file name, for messages
    std::string pointer;  // JSON pointer of the value being read
    // Optional words for people about the same place ("block \"Open\", command 2 (Wait)"), put
    // before the message; readers of nested content set it.
    std::string where;
    int errors = 0;
    // Table records must carry every field; scene files may leave fields at their defaults.
    bool requireAllFields = false;
    // Scene files: "@path[:Type]" strings are handed here and resolved after the tree is built.
    // The assign callback returns false when the object found does not fit the field.
    std::function<void(const std::string& reference, std::function<bool(Object*)> assign)> deferReference;

    // When set, errors are collected here instead of logged.
    std::vector<std::string>* messages = nullptr;

    // Logs "file: pointer: [where: ]message" as a content error (or collects it).
    void Error(std::string_view message);

    // Scoped descent into a child of the current value.
    struct Scope {
        Scope(ReadContext& context, std::string_view key);
        Scope(ReadContext& context, size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ReadContext& context;
        size_t length;
    };
};

struct WriteContext {};

// Original → copy, for the references inside an instantiated tree.
struct RefRemap {
    std::unordered_map<const Object*, Object*> map;
    Object* Find(const Object* original) const {
        auto it = map.find(original);
        return it == map.end() ? nullptr : it->second;
    }
};

}  // namespace engine
