#pragma once

#include <functional>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/task.h"

namespace engine {

class Node;

/// A piece of behaviour on a node. It is made by Node::Add, and its constructor must not use the node.
class Component : public Object {
 public:
  /// Once, when the node first becomes active: after its template has set every field. Parents come before children.
  virtual void OnCreate() {}
  /// Whenever the component starts running, the first time after the creation hooks of its whole template.
  virtual void OnEnable() {}
  /// Once, before the component's first update.
  virtual void OnStart() {}
  virtual void Update() {}
  /// After every update, delayed call, routine and tween of the frame.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that has been created.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  Node& node() const { return *node_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Whether it is enabled, on a node that is active in the tree.
  bool IsRunning() const { return running_; }

  /// Destroys this component alone.
  void Destroy();

  /// Calls after a delay in game time, even when the node is hidden by then. Like everything below it ends with the
  /// component, so the call may capture `this`.
  Task Invoke(double delay, std::function<void()> call);

  /// Calls after a delay and then at every interval, at most once a frame.
  Task InvokeRepeating(double delay, double interval, std::function<void()> call);

  /// The same, but it ends when the component stops running: start it in OnEnable.
  Task InvokeWhileShown(double delay, double interval, std::function<void()> call);

  void CancelInvokes();

  /// Runs the routine up to its first wait now, and on from there each frame until the component stops running.
  Task StartRoutine(Routine routine);
  void StopAllRoutines();

 private:
  friend class Node;
  friend class World;

  void Create();
  void MatchRunningState();
  void Retire();
  Task AddJob(std::shared_ptr<Job> job);

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool retired_ = false;
  bool hasUpdate_ = false;
  bool hasLateUpdate_ = false;
  bool hasJobsThatEndWhenHidden_ = false;
};

}  // namespace engine
