/*
 * Runs the world step by step and turns what each camera sees into draw commands. Create leads to
 * Adopt, which stores the object and calls onCreate or leaves that to Build; Step then drives it
 * until DestroyDueObjects takes it out of play or Unload frees it. BeginStep comes before its
 * Step, since the step number decides which objects may start and which routines have already run.
 * Loops that call game code go by index up to a count taken beforehand, as that code may create
 * objects.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "platform/scene/camera.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

Rect SquareOnScreen(const Camera& camera, Vec2 center, float size) {
  return Rect::Around(camera.WorldToScreen(center),
                      Vec2{size, size} * camera.ScreenUnitsPerWorldUnit());
}

void DrawSprite(DrawList& list, const SceneObject& object, const Camera& camera, const Rect& clip) {
  const Sprite& sprite = object.spriteRenderer;
  list.push_back({clip, DrawPicture{.picture = sprite.picture,
                                    .rect = SquareOnScreen(camera, object.position, sprite.size),
                                    .tint = sprite.color,
                                    .mirrored = sprite.mirrored,
                                    .rotation = object.rotation,
                                    .scale = object.scale,
                                    .worldOrigin = camera.WorldToScreen({})}});
}

void DrawBadge(DrawList& list, const SceneObject& object, const Camera& camera, const Rect& clip) {
  const Sprite& sprite = object.spriteRenderer;
  if (const auto& badge = sprite.badge) {
    const Rect square = SquareOnScreen(camera, object.position + badge->offset, badge->size);
    list.push_back({clip, DrawPicture{.picture = badge->picture,
                                      .rect = square,
                                      .tint = sprite.color,
                                      .rotation = badge->rotation}});
  }
}

}  // namespace

std::vector<SceneObject*> Scene::ObjectsAt(Vec2 point) {
  std::vector<SceneObject*> found;
  ForEachObject([&](SceneObject& object) {
    // The collider is relative to the position, so an object at (3, 2) tests the point (3.5, 2) as
    // (0.5, 0); rotation and scale play no part.
    if (object.collider && object.collider->Contains(point - object.position)) {
      found.push_back(&object);
    }
  });
  return found;
}

void Scene::ForEachObject(const std::function<void(SceneObject&)>& visit) {
  for (std::size_t i = 0, count = objects.size(); i < count; ++i) {
    if (objects[i]->IsActive()) visit(*objects[i]);
  }
}

void Scene::Build(const std::function<void()>& build) {
  const std::size_t first = objects.size();
  building = true;
  build();
  building = false;
  // An onCreate may create objects too. With `building` off again, Adopt calls onCreate for those,
  // and the fixed count keeps this loop from calling it a second time.
  for (std::size_t i = first, count = objects.size(); i < count; ++i) objects[i]->onCreate();
}

void Scene::StartNewObjects() {
  ForEachObject([](SceneObject& object) {
    if (!std::exchange(object.started, true)) object.onStart();
  });
}

void Scene::BeginStep() {
  ++step;
  routines.BeginStep();
}

void Scene::Step(float deltaTime) {
  for (const auto& object : objects) {
    if (object->bodyMove) object->position = *std::exchange(object->bodyMove, std::nullopt);
  }
  ForEachObject([this](SceneObject& object) {
    // With `step` at 8, an object made since BeginStep carries 8 and fails 8 < 8, so it starts in
    // step 9.
    if (object.madeInStep < step && !std::exchange(object.started, true)) object.onStart();
  });
  ForEachObject([](SceneObject& object) {
    if (object.started && object.enabled) object.onFrame();
  });
  routines.ResumeDue(deltaTime);
  ForEachObject([deltaTime](SceneObject& object) { object.animator.Advance(deltaTime); });
  // These routines come after onFrame, the timed routines and the animators, but before the due
  // objects are destroyed, which would end their routines.
  routines.ResumeAtEndOfFrame();
  DestroyDueObjects(deltaTime);
  routines.DropEnded();
}

void Scene::Draw(DrawList& list, const Rect& screen) const {
  for (const Camera* camera : cameras) {
    if (camera->IsActive() && camera->enabled) DrawView(list, *camera, screen);
  }
}

void Scene::Unload() {
  for (const auto& object : objects) {
    if (!object->keptAcrossLoads) routines.StopAll(*object);
  }
  // Routines go before their owners: freeing a coroutine destroys its locals, which may still
  // refer to the objects, and tasks are looked up by the owner's address.
  routines.DropEnded();
  // The test reads each camera, so this comes before the objects are freed.
  std::erase_if(cameras, [](const Camera* camera) { return !camera->keptAcrossLoads; });
  std::erase_if(objects, [](const auto& object) { return !object->keptAcrossLoads; });
}

void Scene::Clear() {
  // The kept objects go last, since the others may still refer to them.
  Unload();
  for (const auto& object : objects) object->keptAcrossLoads = false;
  Unload();
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
  SceneObject& adopted = *objects.emplace_back(std::move(object));
  adopted.madeInStep = step;
  if (const auto* camera = dynamic_cast<const Camera*>(&adopted)) cameras.push_back(camera);
  if (!building) adopted.onCreate();
}

SceneObject& Scene::FindByName(std::string_view name) {
  for (const auto& object : objects) {
    if (object->name == name && !object->destroyed) return *object;
  }
  throw std::out_of_range(Cat("no scene object ", name));
}

void Scene::DestroyDueObjects(float deltaTime) {
  for (std::size_t i = 0, count = objects.size(); i < count; ++i) {
    SceneObject& object = *objects[i];
    if (!object.secondsToLive || object.destroyed) continue;
    // The time is tested before it is reduced: Destroy(0) takes effect in the same step, while
    // Destroy(0.1) at 1/30 s a step is used up by three steps and takes effect in the fourth.
    if (*object.secondsToLive >= TIME_TOLERANCE) {
      *object.secondsToLive -= deltaTime;
      continue;
    }
    object.SetActive(false);
    object.destroyed = true;
    object.onDestroy();
  }
}

void Scene::DrawView(DrawList& list, const Camera& camera, const Rect& screen) const {
  const Rect clip = camera.Viewport().Intersect(screen);
  if (camera.clearsBackground) list.push_back({clip, DrawBox{clip, {.fill = camera.background}}});

  // World y grows upwards and screen y downwards, so the clip's lower left corner gives the
  // smallest world coordinates and the span comes out positive.
  const Vec2 lowerLeft = camera.ScreenToWorld({clip.x, clip.Bottom()});
  const Vec2 span = camera.ScreenToWorld({clip.Right(), clip.y}) - lowerLeft;
  const Rect view{lowerLeft.x, lowerLeft.y, span.x, span.y};
  std::vector<const SceneObject*> visible;
  for (const auto& object : objects) {
    const Sprite& sprite = object->spriteRenderer;
    if (!object->IsActive() || !sprite.enabled || sprite.picture.empty() || sprite.color.a <= 0) {
      continue;
    }
    // A turned square needs more room: at 45 degrees it is as wide as its diagonal, about 1.414
    // sides, so 1.42 covers any angle.
    const float extent = sprite.size * object->scale * (object->rotation == 0 ? 1 : 1.42F);
    if (view.Overlaps(Rect::Around(object->position, {extent, extent}))) {
      visible.push_back(object.get());
    }
  }
  // Sprites, and the badges that have an order of their own, are drawn by order and then from the
  // back; the other badges come after them all, in the order of their sprites.
  struct Layer {
    const SceneObject* object;
    bool isBadge;
    bool overAll;
    int order;
  };
  std::vector<Layer> layers;
  for (const SceneObject* object : visible) {
    const Sprite& sprite = object->spriteRenderer;
    layers.push_back({object, false, false, sprite.order});
    if (const auto& badge = sprite.badge) {
      layers.push_back({object, true, !badge->order, badge->order.value_or(sprite.order)});
    }
  }
  std::ranges::stable_sort(layers, {}, [](const Layer& layer) {
    // Of two sprites of equal order at y 3 and y 1, the keys are -3 and -1, so the lower one is
    // drawn later, in front. Full ties keep the order of insertion, which puts a badge after its
    // own sprite.
    return std::tuple(layer.overAll, layer.order, -layer.object->position.y);
  });
  for (const Layer& layer : layers) {
    (layer.isBadge ? DrawBadge : DrawSprite)(list, *layer.object, camera, clip);
  }
}

}  // namespace kelvantor
