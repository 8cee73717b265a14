#pragma once
// The tween engine the block components animate on: the one serving the component's scenes.
namespace mg {

class Component;
class TweenEngine;

TweenEngine& BlockTweens(const Component& component);

}  // namespace mg
