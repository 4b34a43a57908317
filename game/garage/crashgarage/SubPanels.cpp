/*
 * Opens and closes sub-panels and tells listeners about it. Each change sets panelStatusGetter
 * first and then calls SetStatus, so handlers already read the new state. Grouped panels register
 * on creation, close their mates through GroupSubPannel when opened, and unregister on
 * destruction.
 */
#include "game/garage/crashgarage/SubPanels.h"

#include <vector>

void SubPanelView::SetStatus(bool status) {
  SetListStatus(status);
  pannelStatusCahnged(status);
  pannelStatusCahngedInverse(!status);
}

void SubPanelView::Creation() {
  panelStatusGetter = pannelStatus;
  if (panelStatusGetter) {
    // OpenPannel is virtual, so a grouped panel that starts open also closes its mates here.
    OpenPannel();
  } else {
    panelStatusGetter = false;
    SetStatus(false);
  }
}

void SubPanelView::OpenPannel() {
  panelStatusGetter = true;
  SetStatus(true);
}

void SubPanelView::HidePannel() {
  panelStatusGetter = false;
  SetStatus(false);
}

void GroupSubPannel::Register(GroupSubPanelView* view) {
  if (!groupSubPanelViews) groupSubPanelViews = std::make_unique<std::set<GroupSubPanelView*>>();
  groupSubPanelViews->insert(view);
}

void GroupSubPannel::Unregister(GroupSubPanelView* view) {
  if (groupSubPanelViews) groupSubPanelViews->erase(view);
}

bool GroupSubPannel::Contains(GroupSubPanelView* view) const {
  return groupSubPanelViews && groupSubPanelViews->count(view) > 0;
}

void GroupSubPannel::ActivatePannel(GroupSubPanelView* view) {
  if (!Contains(view)) return;
  // A closing panel's handlers may open or close group mates: close from a copy.
  const std::vector<GroupSubPanelView*> others(groupSubPanelViews->begin(), groupSubPanelViews->end());
  for (GroupSubPanelView* other : others) {
    // Checked again for each panel, because a handler run by an earlier closing may have
    // unregistered this one, and the copied pointer could then be dangling.
    if (other == view || !Contains(other)) continue;
    other->panelStatusGetter = false;
    other->SetStatus(false);
  }
}

void GroupSubPanelView::Creation() {
  // Registration must come before the base Creation: that may open the panel, and ActivatePannel
  // ignores panels that are not registered.
  if (groupSubPannel) groupSubPannel->Register(this);
  SubPanelView::Creation();
}

void GroupSubPanelView::OpenPannel() {
  panelStatusGetter = true;
  SetStatus(true);
  if (groupSubPannel) groupSubPannel->ActivatePannel(this);
}

void GroupSubPanelView::Destruction() {
  if (groupSubPannel) groupSubPannel->Unregister(this);
}

void ExternalGroupSubPanelView::Creation() {
  // The channel's current value decides the starting state here, not pannelStatus; without a
  // channel the panel starts closed.
  panelStatusGetter = eventSender && eventSender->Data() == reqiredSenderStatus;
  if (groupSubPannel) groupSubPannel->Register(this);
  if (panelStatusGetter) {
    OpenPannel();
  } else {
    panelStatusGetter = false;
    SetStatus(false);
  }
  if (!eventSender) return;
  // Later values arrive through this listener. A mate that opens closes this panel without writing
  // to the channel, so it reopens only on the next matching event or a direct call.
  listener_ = eventSender->onSendEvent.Add(this, [this](bool v) {
    if (v == reqiredSenderStatus) {
      OpenPannel();
    } else {
      panelStatusGetter = false;
      SetStatus(false);
    }
  });
}

void ExternalGroupSubPanelView::Destruction() {
  GroupSubPanelView::Destruction();
  // The handler captures this, so it must be removed before the panel is gone.
  if (eventSender && listener_) eventSender->onSendEvent.Remove(listener_);
  listener_ = 0;
}
