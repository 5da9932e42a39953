#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw_list.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scheduler.h"

namespace kelvantor {

class Camera;

// Owns the world's objects and runs them in the order of their creation.
class Scene {
 public:
  // onCreate runs at once, or, while a scene is being built, when all of it exists.
  // An object made during a step starts in the next.
  template <class Object = SceneObject, class... Arguments>
  Object& Create(Arguments&&... arguments) {
    auto object = std::make_unique<Object>(std::forward<Arguments>(arguments)...);
    Object& made = *object;
    Adopt(std::move(object));
    return made;
  }

  // Throws when there is no such object.
  template <class Object = SceneObject>
  Object& Find(std::string_view name) {
    return dynamic_cast<Object&>(FindByName(name));
  }

  // The active objects whose collider holds a world point.
  std::vector<SceneObject*> ObjectsAt(Vec2 point);

  // Visits the active objects; those made on the way are left out.
  void ForEachObject(const std::function<void(SceneObject&)>& visit);

  // Starts every object that has not started, however new.
  void StartNewObjects();

  // For the application. What is made from BeginStep on, the clicks' objects too, waits for the
  // next step to start.
  void BeginStep();
  void Build(const std::function<void()>& build);
  void Step(float deltaTime);
  void Draw(DrawList& list, const Rect& screen) const;
  void Unload();  // all but the objects kept across loads
  void Clear();

  Scheduler routines;

 private:
  void Adopt(std::unique_ptr<SceneObject> object);
  SceneObject& FindByName(std::string_view name);
  void DestroyDueObjects(float deltaTime);
  void DrawView(DrawList& list, const Camera& camera, const Rect& screen) const;

  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<const Camera*> cameras;
  std::uint64_t step = 0;
  bool building = false;
};

}  // namespace kelvantor
