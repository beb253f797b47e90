#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class AssetLibrary;
class IdScope;
class Object;
class TemplateLibrary;

// The references read from content, waiting for the second pass: once every object and asset
// of a load exists, Resolve points each field at its target.
class ContentReferences {
public:
    // Sets the field to the target; false when the target is not of the field's kind.
    using Assign = std::function<bool(Object& target)>;

    // expected describes the field's kind for messages ("a Runner asset"); it outlives the references.
    void AddObject(const IdScope& scope, std::string id, const std::string& expected, Assign assign,
                   const std::string& file, std::string pointer);
    void AddAsset(std::string name, const std::string& expected, Assign assign, const std::string& file,
                  std::string pointer);
    void AddTemplate(std::string name, const std::string& file, std::string pointer);

    // Throws ContentError at the first reference that names nothing, or the wrong kind of thing.
    void Resolve(const AssetLibrary* assets, const TemplateLibrary* templates);
    std::size_t Count() const { return m_pending.size(); }

private:
    enum class Kind { Object, Asset, Template };
    struct Pending {
        Kind kind;
        const IdScope* scope;
        std::string name;
        const std::string* expected;
        Assign assign;
        const std::string* file;
        std::string pointer;
    };
    std::vector<Pending> m_pending;
};

}  // namespace Engine
