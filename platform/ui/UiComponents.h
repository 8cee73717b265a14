#pragma once
// Layouts: a window layout is a template (resources/UI/<Type>.json) whose objects
// carry UI components by these names. Everything is optional unless marked; values
// are canvas units (a 1080 x 1920 portrait reference, y down), colours "#RRGGBBAA"
// (or "#RRGGBB"), enum names as written here (case does not matter). Paths name
// objects relative to the component's own ("Fill", "Panel/Label", "..").
//
//   RectTransform  anchors: preset ("stretch", "center", "top-left", "top", "top-right",
//                    "left", "right", "bottom-left", "bottom", "bottom-right",
//                    "top-stretch", "middle-stretch", "bottom-stretch", "left-stretch",
//                    "center-stretch", "right-stretch"), [x, y] or [minX, minY, maxX, maxY];
//                  anchorMin, anchorMax: [x, y]; pivot: [x, y] or a point preset;
//                  size (or sizeDelta): [w, h]; position: [x, y] (anchored position);
//                  margins: [left, top, right, bottom] (insets from the anchor corners);
//                  offsetMin, offsetMax: [x, y]. Default: fills the parent.
//   Canvas         sortingOrder, scaleMode ("scaleWithScreenSize" | "constantPixelSize"),
//                  referenceResolution [w, h], match (0 width .. 1 height), scaleFactor,
//                  overrideSorting (nested canvases).
//   CanvasGroup    alpha, interactable, blocksRaycasts, ignoreParentGroups.
//   Image          color, raycastTarget, shape ("rectangle" | "roundedRectangle" | "circle"),
//                  cornerRadius, outlineColor, outlineWidth, fillCenter, fillMethod ("none" |
//                  "horizontal" | "vertical" | "radial"), fillAmount, fillOrigin ("left" |
//                  "right" | "top" | "bottom"), fillClockwise, sprite (resource path).
//   Text           text, key (localisation key), color, fontSize, font ("regular" | "bold"),
//                  align ("left" | "center" | "right"), verticalAlign ("top" | "middle" |
//                  "bottom"), wrap, lineSpacing, bestFit, minSize, maxSize, raycastTarget.
//   Button         interactable, normalColor, pressedColor, disabledColor, pressScale,
//                  targetGraphic (path).
//   Toggle         as Button, plus isOn, graphic (path of the check mark), group (path).
//   ToggleGroup    allowSwitchOff.
//   Slider         as Button, plus minValue, maxValue, value, wholeNumbers, direction
//                  ("leftToRight" | "rightToLeft" | "topToBottom" | "bottomToTop"),
//                  fillRect (path), handleRect (path).
//   HorizontalLayoutGroup, VerticalLayoutGroup
//                  padding (number or [left, top, right, bottom]), spacing, childAlignment
//                  ("upperLeft" .. "lowerRight"), controlChildWidth, controlChildHeight,
//                  forceExpandWidth, forceExpandHeight.
//   GridLayoutGroup padding, childAlignment, cellSize [w, h], spacing [x, y], startAxis
//                  ("horizontal" | "vertical"), constraint ("flexible" | "fixedColumnCount" |
//                  "fixedRowCount"), constraintCount.
//   LayoutElement  minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
//                  flexibleHeight, ignoreLayout.
//   ContentSizeFitter horizontalFit, verticalFit ("unconstrained" | "preferredSize").
//   ScrollRect     content (path), viewport (path), horizontal, vertical, allowDrag.
//   Mask           showMaskGraphic.   RectMask (no fields).   SafeArea (no fields).
//   DataContext    (no fields; the window sets its view model).
//   Binding        property (required), target ("text" | "fillAmount" | "color" | "alpha" |
//                  "active" | "interactable" | "value" | "isOn"), object (path), format
//                  ("{0:N0}"), invert.
//   ButtonBinding  command (required), object (path of the button; default this object).
//
// Example:
//   { "name": "StartWindow", "components": [ { "type": "RectTransform" },
//       { "type": "DataContext" } ],
//     "children": [
//       { "name": "Blocker", "components": [ { "type": "RectTransform" },
//           { "type": "Image", "fields": { "color": "#00000080" } } ] },
//       { "name": "Play", "components": [
//           { "type": "RectTransform", "fields": { "anchors": "bottom", "pivot": "bottom",
//                                                  "size": [600, 180], "position": [0, -200] } },
//           { "type": "Image", "fields": { "color": "#3FA34DFF", "cornerRadius": 40 } },
//           { "type": "Button" },
//           { "type": "ButtonBinding", "fields": { "command": "OnPlayClicked" } } ],
//         "children": [ { "name": "Label", "components": [ { "type": "RectTransform" },
//           { "type": "Text", "fields": { "text": "PLAY", "font": "bold", "fontSize": 72 } } ] } ] } ] }
//
// Unknown field names are logged as warnings; values of the wrong shape fail the build
// of the layout with the field's name.
// Errors: an unknown field name is logged as a warning; a value of the wrong shape fails the
// template's build.

namespace mg {

/// Registers every UI component type under its name (idempotent; UiSystem does it too).
void RegisterUiComponents();

}  // namespace mg
