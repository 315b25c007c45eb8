/*
 * Swaps mission scenes in and out, and tracks which of their panels and pop-ups are open. An
 * opening runs from the loading screen through an asynchronous bundle load to a cached or newly
 * built root, which is opened before the callback runs. Panels are stacked as soon as they are
 * requested, though opening or closing them may wait for the black cover. Pop-ups have a separate
 * stack, and their layer is hidden once it is empty. Init has to come first, as scenes and pop-ups
 * are attached to the nodes it stores.
 */
#include "missions/mission_manager.h"

#include <algorithm>

#include "core/assets/asset_bundle_manager.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/engine.h"
#include "game/game_data_manager.h"
#include "game/game_manager.h"
#include "game/language_manager.h"
#include "missions/mission_manager_ex.h"
#include "missions/script.h"
#include "ui/game_loading.h"
#include "ui/ui_root.h"

using engine::Action;
using engine::Ref;

namespace {

constexpr engine::Seconds kCaptionTime{2.5F};
constexpr float kCaptionFade = 1;

// The cover starts to clear before `then` runs.
void BehindBlack(Action work, Action then) {
  UIRoot::Instance()->ShowBlack(false, [work = std::move(work), then = std::move(then)] {
    engine::Shielded(work);  // A fault in a scene must not leave the screen black.
    UIRoot::Instance()->HideBlack(false);
    engine::Call(then);
  });
}

template <class T>
void Remove(std::vector<Ref<T>>& list, const T* item) {
  std::erase_if(list, [item](const Ref<T>& entry) { return entry.get() == item; });
}

template <class T>
Ref<T> TakeLast(std::vector<Ref<T>>& list) {
  // The list must not be empty, so callers test that first. The entry itself may be null.
  Ref<T> last = list.back();
  list.pop_back();
  return last;
}

template <class Map>
void DestroyAll(Map& cache) {
  for (const auto& [key, component] : cache) {
    if (component) engine::Destroy(component->node());
  }
  cache.clear();
}

}  // namespace

MissionManager& MissionManager::Instance() {
  auto& instance = engine::Global<Ref<MissionManager>>();
  // Created on first use as a component of the game manager's node, and again if the reference has
  // become null.
  if (!instance) instance = GameManager::Instance().node()->Add<MissionManager>();
  return *instance;
}

MissionName MissionManager::nowMissionName() { return Instance().lastOpened_; }

engine::SpritePtr MissionManager::LoadPicture(const std::string& name) {
  return AssetBundleManager::Instance().LoadAsset<engine::Sprite>(nowMissionName(), name);
}

void MissionManager::Init() {
  m_MissionPanel = UIRoot::Instance()->m_MissionPanel;
  m_PopPanel = UIRoot::Instance()->m_PopPanel;
}

void MissionManager::OpenMission(MissionName Name, Action showCall) {
  GameLoading::Instance()->ShowLoading(Guard([this, Name, showCall = std::move(showCall)] {
    // Just Mission4 with its opening animation already done gets the caption; every other opening
    // goes straight to the load.
    if (Name != MissionName::Mission4 || !script::Done("M4StartAnimPanel")) return InitMissionPrefab(Name, showCall);
    // The caption that the opening animation would have led to.
    UIRoot::Instance()->m_LoadText->SetText(LanguageManager::GetText("SYS1116"));
    UIRoot::Instance()->ShowBlackEx(0);
    InitMissionPrefab(Name, [this, showCall] {
      // The scene is already open under the caption by now. After 2.5 seconds showCall runs, and
      // then the black fades over one second.
      Invoke(kCaptionTime, [showCall] {
        engine::Call(showCall);
        UIRoot::Instance()->HideBlackEx(kCaptionFade);
      });
    });
  }));
}

void MissionManager::InitMissionPrefab(MissionName Name, Action initCB) {
  // The old mission goes before the load starts, so until it ends none is current and
  // GetNowMissionName gives Mission1.
  CloseMissionNow();
  const std::string bundle = text::ToLower(ToString(Name) + "prefabs");
  const auto open = Guard([this, Name, bundle, initCB = std::move(initCB)] {
    MissionBase* root = ObtainRoot(Name, bundle);
    // After a failed build no mission is current, lastOpened_ keeps its value and initCB is not
    // run.
    if (!root) return;
    // Both are set before Open, so that anything Open starts already finds the new mission through
    // the manager.
    m_MissionNow = root;
    lastOpened_ = Name;
    root->Open();
    engine::Call(initCB);
  });
  AssetBundleManager::Instance().LoadABAsync(bundle, open);
}

MissionBase* MissionManager::ObtainRoot(MissionName name, const std::string& bundle) {
  // The registry serves one root, and that root shows one save slot: any other has to be built afresh.
  const std::string slot = GameDataManager::Instance().m_MissionDataFileName;
  // A root is found here when its mission closed with m_CloseDestroy off. A null entry or another
  // save slot leads to a rebuild.
  if (const auto cached = m_MissionDic.find(name); cached != m_MissionDic.end()) {
    if (cached->second && slot == instantiatedSlot_) return cached->second;
  }
  ClearAll();

  engine::TemplatePtr source;
  {
    // The lock covers the lookup and the load. The template is copied to source, so instantiation
    // runs without the lock.
    const std::scoped_lock lock(prefabLock_);
    engine::TemplatePtr& cached = m_MissionPrefabDic[ToString(name)];
    // A failed load leaves a null entry, which makes the next attempt load again.
    if (!cached) cached = AssetBundleManager::Instance().LoadAsset<engine::Template>(bundle, ToString(name));
    source = cached;
  }
  // This must precede Instantiate: panels, pop-ups and operations register while they are
  // constructed, and clearing later would lose them.
  MissionManagerEx::Instance().ClearAll();
  engine::Node* node = engine::Instantiate(source, m_MissionPanel);
  MissionBase* root = node ? node->Get<MissionBase>() : nullptr;
  if (!root) {
    Log::e(bundle + " has no template " + ToString(name) + " with a mission root on its top node");
    engine::Destroy(node);
    return nullptr;
  }
  root->Init(name);
  MissionManagerEx::Instance().OpenMission();
  // Cached only after the root and its registered objects are initialised, together with the slot
  // they were built from.
  m_MissionDic[name] = root;
  instantiatedSlot_ = slot;
  return root;
}

void MissionManager::CloseMissionNow() {
  MissionBase* root = m_MissionNow;
  if (!root) return;
  root->Close();
  // When this is off, the root, its pop-ups and its template all stay cached, and ObtainRoot can
  // return the same root later.
  if (root->m_CloseDestroy) {
    {
      const std::scoped_lock lock(prefabLock_);
      // The template goes too, so the next opening loads it again.
      m_MissionPrefabDic.erase(ToString(root->m_MissionName));
    }
    ClearAll();
  }
  m_MissionNow = nullptr;
}

// Destroys the nodes of roots and pop-ups, but leaves the templates cached.
void MissionManager::ClearAll() {
  DestroyAll(m_BagPopDic);
  DestroyAll(m_MissionDic);
  DestroyAll(m_PopDic);
}

MissionName MissionManager::GetNowMissionName() const {
  return m_MissionNow ? m_MissionNow->m_MissionName : MissionName::Mission1;
}

void MissionManager::OpenPanel(PanelBase* panelBase, Action action) {
  if (!panelBase) return;
  // A second request for a stacked panel keeps its place instead of adding it twice.
  if (std::ranges::find(m_PanelCloseStacks, panelBase, &Ref<PanelBase>::get) == m_PanelCloseStacks.end()) {
    m_PanelCloseStacks.emplace_back(panelBase);
  }
  // Rooms queued in closeList close just before the new panel opens, so with a fade the change
  // happens behind the black. IsOpen is tested when this runs, as the panel may have been opened
  // during the wait.
  const auto open = panelBase->Guard([this, panelBase] {
    CloseQueuedPanels();
    if (!panelBase->IsOpen) panelBase->Open();
  });
  // The main panel takes this way even when it is open already: Open is then skipped, but the
  // queued rooms close and the action runs.
  if (panelBase->FadesOnOpen() || panelBase->node()->name == kMainPanel) {
    BehindBlack(open, std::move(action));
  } else if (!panelBase->IsOpen) {
    open();
    engine::Call(action);
  }
}

bool MissionManager::IsPanelOpening() const {
  return std::ranges::any_of(m_PanelCloseStacks, [](const Ref<PanelBase>& panel) { return panel && !panel->IsOpen; });
}

void MissionManager::OpenPanelNoAnim(PanelBase* panel, Action action) {
  if (!panel) return;
  m_PanelCloseStacks.emplace_back(panel);
  panel->Open();
  // Clears the cover in case an earlier fade left it up.
  UIRoot::Instance()->HideBlack(false);
  engine::Call(action);
}

void MissionManager::ClosePanel() {
  if (m_PanelCloseStacks.empty()) return;
  if (PanelBase* top = TakeLast(m_PanelCloseStacks)) CloseUnstacked(top, {});
}

void MissionManager::ClosePanel(PanelBase* panel, Action action) {
  if (!panel) return;
  // Unstacked before closing, so the stack is already right while a fading panel still waits for
  // the black.
  Remove(m_PanelCloseStacks, panel);
  CloseUnstacked(panel, std::move(action));
}

void MissionManager::CloseUnstacked(PanelBase* panel, Action action) {
  // On both ways the action runs after Close.
  if (panel->FadesOnClose()) return BehindBlack(panel->Guard([panel] { panel->Close(); }), std::move(action));
  panel->Close();
  engine::Call(action);
}

void MissionManager::ClosePanelNoAnim(PanelBase* panel) {
  if (!panel) return;
  Remove(m_PanelCloseStacks, panel);
  panel->Close();
}

void MissionManager::CloseAllPanel() {
  while (!m_PanelCloseStacks.empty()) {
    // Each panel leaves the stack before its Close runs, and even those that fade close at once,
    // from the top down.
    if (PanelBase* top = TakeLast(m_PanelCloseStacks)) top->Close();
  }
}

void MissionManager::OpenPanelByName(const std::string& name) {
  // The rooms stay visible until the next panel opens. A stack of main, hall and office becomes
  // main alone, with office and hall queued in that order.
  closeList = UnstackRooms();
  MissionBase::OpenPanelByName(name);
}

void MissionManager::OpenPanelByNameNoAnim(const std::string& name) {
  // Nothing hides the change here, so the rooms close at once instead of going through closeList.
  for (PanelBase* room : UnstackRooms()) {
    if (room) room->Close();
  }
  MissionBase::OpenPanelByNameNoAnim(name);
}

PanelBase* MissionManager::GetPanelByName(const std::string& name) const { return MissionBase::GetPanelByName(name); }

// From the top down.
std::vector<Ref<PanelBase>> MissionManager::UnstackRooms() {
  // Null if the mission has no main panel; every non-null entry then counts as a room.
  const PanelBase* main = MissionManagerEx::Instance().FindPanel(kMainPanel);
  const auto isRoom = [main](const Ref<PanelBase>& panel) { return panel.get() != main; };
  std::vector<Ref<PanelBase>> rooms;
  std::copy_if(m_PanelCloseStacks.rbegin(), m_PanelCloseStacks.rend(), std::back_inserter(rooms), isRoom);
  std::erase_if(m_PanelCloseStacks, isRoom);
  return rooms;
}

void MissionManager::CloseQueuedPanels() {
  // The queue is emptied before the first Close, so one that queues panels again does not disturb
  // this loop.
  for (PanelBase* panel : std::exchange(closeList, {})) {
    if (panel) panel->Close();
  }
}

void MissionManager::OpenPop(PopBase* pop) {
  if (!pop) return;
  // Only the first opening under a node name moves the pop-up to the pop-up layer; later ones find
  // the entry.
  if (m_PopDic.try_emplace(pop->node()->name, pop).second) pop->node()->SetParent(m_PopPanel);
  ShowPop(pop);
}

void MissionManager::OpenBagPop(const std::string& BagPopName) {
  // An unknown name gets a null entry here. If building fails it stays null, and the next call
  // tries again.
  Ref<BagPopBase> pop = m_BagPopDic[BagPopName];
  if (!pop) {
    engine::Node* node = engine::Instantiate(
        AssetBundleManager::Instance().LoadAsset<engine::Template>(AssetBundleNames::prefabs, BagPopName), m_PopPanel);
    pop = node ? node->Get<BagPopBase>() : nullptr;
    if (!pop) {
      Log::e("No bag pop-up is named " + BagPopName);
      return engine::Destroy(node);
    }
    m_BagPopDic[BagPopName] = pop;
    pop->Init({BagPopName});
  }
  ShowPop(pop);
}

void MissionManager::ShowPop(PopBase* pop) {
  // A pop-up that is already open moves to the top instead of being listed twice.
  Remove(m_OpenedPops, pop);
  m_OpenedPops.emplace_back(pop);
  UIRoot::Instance()->ShowPops();
  pop->Open();
}

void MissionManager::ClosePop() {
  if (m_OpenedPops.empty()) return;
  if (PopBase* top = TakeLast(m_OpenedPops)) top->Close();
  if (m_OpenedPops.empty()) UIRoot::Instance()->HidePops();
}

void MissionManager::CloseAllPop() {
  // The list is empty before the first Close runs, so closing cannot change what is being looped
  // over.
  for (PopBase* pop : std::exchange(m_OpenedPops, {})) {
    if (pop) pop->Close();
  }
  UIRoot::Instance()->HidePops();
}

void MissionManager::DestroyBagPop(const std::string& Name) {
  // Taking the entry out of the cache makes the next OpenBagPop build a new one. The pop-up is
  // destroyed without a Close.
  const auto cached = m_BagPopDic.extract(Name);
  PopBase* pop = cached ? cached.mapped().get() : nullptr;
  if (!pop) return;
  Remove(m_OpenedPops, pop);
  if (m_OpenedPops.empty()) UIRoot::Instance()->HidePops();
  engine::Destroy(pop->node());
}
