#include "platform/engine/scene/Template.h"

#include <fmt/core.h>

#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/RectTransform.h"

namespace Engine {
namespace {

const AssetKind kTemplateKind(".object.json", [](const AssetFile& file) -> Ref<Asset> {
    return Template::Read(Data::Parse(file.Text(), file.path), file.name, file.references);
});

RectTransform::Layout ReadLayout(const Data& rect) {
    const RectTransform::Layout centred;
    const RectTransform::Layout layout{rect.Get("anchorMin", centred.anchorMin),
                                       rect.Get("anchorMax", centred.anchorMax), rect.Get("pivot", centred.pivot),
                                       rect.Get("position", centred.anchoredPosition),
                                       rect.Get("size", centred.sizeDelta)};
    rect.RejectUnread();
    return layout;
}

void ReadPlace(const Data& description, Transform& transform) {
    if (const Data* rect = description.Find("rect")) {
        transform.AsRect()->SetLayout(ReadLayout(*rect));
    } else {
        transform.SetLocalPosition(description.Get("position", Vector3()));
    }
    transform.SetLocalRotation(description.Get("rotation", Quaternion()));
    transform.SetLocalScale(description.Get("scale", Vector3(1)));
}

std::unique_ptr<Component> MakeComponent(const Data& typeName) {
    const ComponentType* type = ComponentType::Find(typeName.Text());
    if (!type) typeName.Fail(fmt::format("unknown component type \"{}\"", typeName.Text()));
    return typeName.Blame([&] { return type->Make(); });
}

}  // namespace

Template::Template(const std::string& name, bool isRect)
    : Asset(name), mRoot(new SceneObject(name, isRect, nullptr, this)) {}

Template::~Template() {
    Template::OnUnload();
}

Ref<Template> Template::Read(const Data& description, const std::string& name, const AssetFinder& assets) {
    // The root goes by the asset's name whatever the file says: pools and bundles find an instance's way home by it.
    description.Find("name");
    Ref<Template> made = New<Template>(name, description.Find("rect") != nullptr);
    std::vector<UnreadComponent> unread;
    References references(assets, &made->Root());
    made->ReadObject(description, made->Root(), references, unread);

    // Only now is there something for every reference to point at.
    for (const auto& [component, fields] : unread) {
        FieldWalk walk{.data = fields, .references = &references};
        ComponentType::Walk(*component, nullptr, walk);
        fields->RejectUnread();
    }
    made->mReferredTo = references.Assets();
    for (const auto& [component, fields] : unread) fields->Blame([target = component] { target->OnTemplateLoaded(); });
    return made;
}

SceneObject& Template::AddObject(std::string name, SceneObject& parent, bool isRect) {
    int depth = 1;
    for (const Transform* above = &parent.transform(); above; above = above->Parent()) ++depth;
    if (depth > Transform::kMaxDepth)
        throw RangeError(fmt::format("Objects nest at most {} deep", Transform::kMaxDepth));
    return *new SceneObject(std::move(name), isRect, &parent.transform(), this);
}

void Template::ReadObject(const Data& description, SceneObject& object, References& references,
                          std::vector<UnreadComponent>& unread) {
    object.SetActive(description.Get("active", true));
    if (const Data* layer = description.Find("layer")) layer->Blame([&] { object.SetLayer(layer->As<int>()); });
    description.Blame([&] { ReadPlace(description, object.transform()); });

    for (const Data& fields : description.ItemsOf("components")) {
        unread.push_back({&object.AddComponent(MakeComponent(fields["type"])), &fields});
        if (As<Transform>(unread.back().component)) fields.Fail("a transform is written as its object's place");
    }
    if (const Data* reference = description.Find("model")) {
        const Template* model = references.Resolve<Template>(*reference);
        if (model) reference->Blame([&] { CopyChildren(model->Root(), object); });
    }
    for (const Data& child : description.ItemsOf("children")) {
        ReadObject(child, AddObject(child.Get<std::string>("name", ""), object, child.Find("rect") != nullptr),
                   references, unread);
    }
    description.RejectUnread();
}

void Template::CopyChildren(const SceneObject& from, SceneObject& to) {
    Cloning cloning;
    for (Transform* child : from.transform().Children()) {
        child->sceneObject().CloneInto(AddObject(child->Name(), to, child->AsRect()), cloning);
    }
    cloning.CopyFields();
    to.ForEachInTree(SceneObject::Search::IncludeInactive, [&](SceneObject& object) { object.mLayer = to.mLayer; });
}

void Template::OnUnload() {
    if (mRoot) mRoot->Dismantle();
    mReferredTo.clear();
}

}  // namespace Engine
