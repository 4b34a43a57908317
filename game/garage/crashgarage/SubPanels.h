#pragma once
// Sub-panels: a set of objects switched on and off as one page of a window, on their own, as one of an
// exclusive group, or following a shared on/off channel.
#include <memory>
#include <set>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/utils/eventsenders/BoolEventSender.h"
#include "game/foundation/view/AbstractSceneObjectViewView.h"

class GroupSubPanelView;

class SubPanelView : public Common::Views::AbstractSceneObjectViewView {
 public:
  engine::Event<bool> pannelStatusCahnged;
  engine::Event<bool> pannelStatusCahngedInverse;
  bool pannelStatus = false;  // the status the panel starts with
  bool panelStatusGetter = false;

  void Awake() override { Creation(); }
  virtual void OpenPannel();
  void HidePannel();
  std::string_view TypeName() const override { return "SubPanelView"; }

 protected:
  bool statusCondition() const override { return pannelStatus; }
  virtual void Creation();
  void SetStatus(bool status);
  friend class GroupSubPannel;
};

// The exclusive group: opening one of its panels closes the others.
class GroupSubPannel {
 public:
  void Register(GroupSubPanelView* view);
  void Unregister(GroupSubPanelView* view);
  void ActivatePannel(GroupSubPanelView* view);
  bool Contains(GroupSubPanelView* view) const;

 private:
  std::unique_ptr<std::set<GroupSubPanelView*>> groupSubPanelViews;  // made at the first registration
};

class GroupSubPanelView : public SubPanelView {
 public:
  std::shared_ptr<GroupSubPannel> groupSubPannel;
  void OpenPannel() override;
  void OnDestroy() override { Destruction(); }
  std::string_view TypeName() const override { return "GroupSubPanelView"; }

 protected:
  void Creation() override;
  virtual void Destruction();
};

// Open while the channel holds the required value.
class ExternalGroupSubPanelView : public GroupSubPanelView {
 public:
  std::shared_ptr<Common::Utils::EventSenders::BoolEventSender> eventSender;
  bool reqiredSenderStatus = true;
  std::string_view TypeName() const override { return "ExternalGroupSubPanelView"; }

 protected:
  void Creation() override;
  void Destruction() override;

 private:
  int listener_ = 0;
};
