/*
 * Loads views by name, caches them, and keeps the shown ones in a stack that decides which of them
 * are active. Showing goes from the load through Show, parenting and stacking to the script event.
 * Closing takes a view out of the stack and the cache, then runs its own Close, the script event
 * and the return to the pool. Cache and stack hold handles, which read as null once a view is
 * destroyed. Scripts run in the middle of these steps and can call back in, so life and membership
 * are tested again after such calls.
 */
#include <fmt/core.h>

#include "orvik/core/MessageMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/GameUIMgr.h"

namespace Orvik {
namespace {

// Walks the name table of the enum; a value that is not listed gives an empty text.
std::string_view NameOf(UIView::UIViewType type) {
    for (const auto& [name, value] : NamesOf(type)) {
        if (value == type) return name;
    }
    return {};
}

}  // namespace

UIView* GameUIMgr::LoadView(const std::string& viewName) {
    if (UIView* cached = GetView(viewName)) return cached;
    auto* view = ResourceMgr::GetInstance().LoadObjectComponent<UIView>(viewName);
    if (!view) {
        Debugger::Error(fmt::format("This UIView[ {} ] you want to load is Null", viewName));
        return nullptr;
    }
    view->SetActive(false);
    return mDicViewSets[viewName] = view;
}

void GameUIMgr::AsynLoadView(const std::string& viewName, const DelegateMethod& callback) {
    if (UIView* cached = GetView(viewName)) {
        // Without a callback this method changes nothing: a cached view keeps its state, and an
        // uncached one is not even loaded.
        if (callback) cached->SetActive(true);
        return callback.CallIfSet(cached);
    }
    if (mListViewLoading.contains(viewName)) return Debugger::Warn(fmt::format("UIView[{}] is in loading", viewName));
    if (!callback) return;
    // Marked before the request goes out, so that OnViewLoaded finds the mark to erase however
    // soon the answer comes.
    mListViewLoading.insert(viewName);
    const auto arrive = [viewName, callback](GameUIMgr& self, const Value& result) {
        self.OnViewLoaded(viewName, result.As<SceneObject>());
        // Looked up again instead of taken from the result, because OnViewLoaded may have given
        // this copy back in favour of one cached meanwhile.
        callback(result.IsNull() ? nullptr : self.GetView(viewName));
    };
    ResourceMgr::GetInstance().AsynLoadObject(viewName, {this, arrive});
}

UIView* GameUIMgr::GetView(const std::string& viewName) const {
    const Handle<UIView>* cached = mDicViewSets.Find(viewName);
    return cached ? cached->Get() : nullptr;
}

bool GameUIMgr::ShowView(const std::string& canvas, const std::string& viewName, bool triggerShowEvent) {
    return ShowView(canvas, LoadView(viewName), triggerShowEvent);
}

bool GameUIMgr::ShowView(const std::string& canvas, UIView* view, bool triggerShowEvent) {
    // The panel is tested first, so that no view is shown or stacked without a layer to sit on.
    if (!view || !Panel(canvas)) return false;
    view->Show(triggerShowEvent);
    if (!view->IsAlive()) return false;
    AddToCanvas(canvas, view);
    view->SetViewToBottom();
    Stack(*view);
    // Stacking switches views on and off, which can run their code, so the view is tested once
    // more before scripts receive it.
    if (!view->IsAlive()) return false;

    const int track = Debugger::StartResTrack();
    MessageMgr::GetInstance().Send(kLuaEventMsg, "E_VIEW_ON_SHOW", view);
    Debugger::EndResTrack(track, "SView", view->Name());
    return true;
}

void GameUIMgr::AsynShowView(const std::string& canvas, const std::string& viewName, const DelegateMethod& callback,
                             bool triggerShowEvent) {
    // Everything is captured by value, as the delegate may run after this call has returned. The
    // callback gets the view whatever ShowView answers, and null after a failed load.
    const DelegateMethod show(this, [=](GameUIMgr& self, const Value& view) {
        self.ShowView(canvas, view.As<UIView>(), triggerShowEvent);
        callback.CallIfSet(view);
    });
    UIView* cached = GetView(viewName);
    // A cached view skips AsynLoadView, which would set it active before Show has run.
    cached ? show(cached) : AsynLoadView(viewName, show);
}

void GameUIMgr::CloseView(const std::string& viewName, bool needReset, bool triggerCloseEvent) {
    CloseView(GetView(viewName), needReset, triggerCloseEvent);
}

void GameUIMgr::CloseView(UIView* view, bool needReset, bool triggerCloseEvent) {
    if (!view) return;
    // Unlinked before PutAway, so scripts that react to the close no longer find the view, and one
    // they load under the same name is not removed afterwards.
    mStackViewOnShow.Remove(view);
    mDicViewSets.Remove(view->Name());
    PutAway(*view, needReset, triggerCloseEvent);
    AutoDisplayShowViewBaseType();
}

void GameUIMgr::CloseRangeAtShowStack(const std::string& viewName, bool needReset) {
    // A handle and not a pointer, so that it turns null if the view is destroyed during the loop.
    const Handle<UIView> named = GetView(viewName);
    const auto isStacked = [&] { return named && mStackViewOnShow.ContainsValue(named); };
    if (!isStacked()) {
        const char* state = named ? "not in show Stack" : "not Exist";
        return Debugger::Warn(fmt::format("CloseRangeAtShowStack-> UIView[{}] {}", viewName, state));
    }
    // The scripts hear of each close, and may close the named view too.
    while (isStacked() && GetTopView() != named) {
        // GetTopView has just dropped the dead entries, so Pop yields a live view. With four views
        // stacked and the second from the bottom named, the fourth and the third are closed and
        // the first is left alone.
        UIView& above = *mStackViewOnShow.Pop();
        mDicViewSets.Remove(above.Name());
        PutAway(above, needReset, false);
    }
    // Activity is worked out once, after all the closes. It can run view code too, hence the last
    // test before the named view is shown.
    AutoDisplayShowViewBaseType();
    if (isStacked()) named->Show(true);
}

void GameUIMgr::CloseTopView(bool needReset) {
    // The view stays in the cache, so the next ShowView finds it without a load.
    if (needReset && GetTopView()) mStackViewOnShow.Pop()->SetActive(false);
}

void GameUIMgr::ClearAllView() {
    // Walks a copy, since scripts that hear of a close can change the cache.
    for (const auto& [name, view] : OrderedMap(mDicViewSets)) {
        // One that the scripts have closed meanwhile is in the pool already.
        if (view && view == GetView(name)) PutAway(*view, true, false);
    }
    mStackViewOnShow.Clear();
    mDicViewSets.Clear();
}

void GameUIMgr::DestroyView(const std::string& viewName) {
    UIView* view = GetView(viewName);
    if (!view) return;
    view->SetActive(false);
    view->OnReset();
    // Off the stack before activity is worked out, or the view could be switched on again.
    mStackViewOnShow.Remove(view);
    AutoDisplayShowViewBaseType();
    mDicViewSets.Remove(viewName);
    ResourceMgr::GetInstance().Recover(&view->sceneObject());
}

bool GameUIMgr::CheckViewOnShow(const std::string& viewName) const {
    UIView* view = GetView(viewName);
    return view && mStackViewOnShow.ContainsValue(view);
}

UIView* GameUIMgr::GetTopView() {
    DropDestroyedViews();
    return mStackViewOnShow.TopValue();
}

std::string GameUIMgr::GetTopViewName() {
    const UIView* top = GetTopView();
    return top ? top->Name() : "";
}

int GameUIMgr::GetFullViewCountInStack() const {
    const auto isFull = [](const UIView* view) { return view && view->ViewType == UIView::FULL; };
    return static_cast<int>(std::ranges::count_if(mStackViewOnShow, isFull));
}

// Walks from the top down. With an ALWAYS view at the bottom, one of neither type above it and a
// FULL one on top, the FULL view is active and sets `covered`, the middle one is hidden, and the
// ALWAYS view stays active.
void GameUIMgr::AutoDisplayShowViewBaseType() {
    // A copy, because SetActive can run code that changes the stack. Views that have left the live
    // stack are skipped below.
    const std::vector<Handle<UIView>> stacked = mStackViewOnShow.Objects();
    bool covered = false;
    for (int slot = mStackViewOnShow.Count() - 1; slot >= 0; --slot) {
        UIView* view = stacked[slot];
        if (!view || !mStackViewOnShow.ContainsValue(view)) continue;
        view->SetActive(!covered || view->ViewType == UIView::ALWAYS);
        // Set only after the view itself was handled, so the highest FULL view does not hide
        // itself.
        covered |= view->ViewType == UIView::FULL;
    }
}

std::string GameUIMgr::ToViewStackString() const {
    std::string lines;
    for (const UIView* view : mStackViewOnShow) {
        if (view) lines += fmt::format("{}\t|\t<{}>\n", view->Name(), NameOf(view->ViewType));
    }
    return lines.empty() ? "" : "\n" + lines;
}

IUIUpdatable& GameUIMgr::LoadUI(const std::string& uiName) {
    auto* element = As<IUIUpdatable>(ResourceMgr::GetInstance().LoadObjectComponent<ScriptComponent>(uiName));
    // Returning a reference leaves no way to report failure but to throw; LoadItem can log and
    // return null.
    if (!element) throw Error(fmt::format("This UI[ {} ] you want to load is Null", uiName));
    return *element;
}

UIItem* GameUIMgr::LoadItem(const std::string& itemName) {
    auto* item = ResourceMgr::GetInstance().LoadObjectComponent<UIItem>(itemName);
    if (!item) Debugger::Error(fmt::format("This UIItem[ {} ] you want to load is Null", itemName));
    return item;
}

void GameUIMgr::OnViewLoaded(const std::string& viewName, SceneObject* loaded) {
    // Erased for a failed load as well, so that the name can be requested again.
    mListViewLoading.erase(viewName);
    auto* view = loaded ? loaded->GetComponent<UIView>() : nullptr;
    // LoadView may have been quicker, and nobody would ever hold a second copy.
    if (!view || GetView(viewName)) return ResourceMgr::GetInstance().Recover(loaded);
    mDicViewSets[viewName] = view;
}

void GameUIMgr::Stack(UIView& view) {
    // A view that is on top already changes nothing. Otherwise it is pushed only when SetTop has
    // not placed it, which keeps it from being stacked twice.
    if (GetTopView() == &view) return;
    if (!mStackViewOnShow.SetTop(view)) mStackViewOnShow.Push(view);
    AutoDisplayShowViewBaseType();
}

// Several views may have died since the last call, so this repeats until no null entry is left.
void GameUIMgr::DropDestroyedViews() {
    while (mStackViewOnShow.ContainsValue(nullptr)) mStackViewOnShow.Remove(nullptr);
}

// Leaves stack and cache to the callers. Recover comes last, since from then on the pool may hand
// the object to someone else.
void GameUIMgr::PutAway(UIView& view, bool needReset, bool triggerCloseEvent) {
    view.Close(needReset, triggerCloseEvent);
    MessageMgr::GetInstance().Send(kLuaEventMsg, "E_VIEW_ON_CLOSE", view.Name());
    ResourceMgr::GetInstance().Recover(&view.sceneObject());
}

}  // namespace Orvik
