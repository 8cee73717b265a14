#pragma once
// The world's components by the names templates give them, with what each reads (the
// full field lists are in each header):
//   Camera          CameraComponent.h    main, depth, orthographic, fieldOfView, orthographicSize,
//                                        nearClipPlane, farClipPlane, rect, layers, clearFlags,
//                                        backgroundColor
//   Light           WorldLight.h         color, ambient, intensity (aimed by the transform)
//   MeshRenderer    MeshRenderer.h       mesh, segments, innerRadius, material, sortingOrder
//   WorldText       WorldText.h          text, color, fontSize, font, align, verticalAlign,
//                                        facing, twoSided, outlineColor, outlineWidth, sortingOrder
//   TrailRenderer   TrailRenderer.h      time, startWidth, endWidth, startColor, endColor,
//                                        minVertexDistance, emitting, blend, sortingOrder
//   ParticleSystem  ParticleSystemComponent.h  the emitter's settings, playOnAwake, space,
//                                        stopAction, unscaledTime, seed, sortingOrder
//   Animator        Animator.h           parameters, states, unscaledTime, includeChildren
// Materials are resources (Material.h, MaterialLibrary.h); masks are ProceduralTextures.
//
// Example, a block with its hit points on top:
//   { "name": "Block", "components": [
//       { "type": "MeshRenderer", "fields": { "mesh": "Cube", "material": "Materials/Block" } } ],
//     "children": [ { "name": "Hp", "transform": { "position": [0, 0.501, 0], "rotation": [90, 0, 0] },
//       "components": [ { "type": "WorldText", "fields": { "text": "12", "fontSize": 0.45 } } ] } ] }
//
// Errors: registering twice is harmless; a name taken by another type throws std::logic_error
// (ComponentRegistry).

namespace mg {

/// Registers every world component type under its template name (idempotent).
void RegisterWorldComponents();

}  // namespace mg
