#pragma once

#include "app/ui/widgets/RatingBarPresenter.h"
#include "content/ui/Element.h"
#include "content/ui/Theme.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string_view>

// Elements that show something: pictures, bars, stars and models.
namespace Content {

/// A picture of Assets/Resources/Icons, by name.
Element Icon(std::string_view name, float size = 64);
/// A picture that the game sets; it keeps its proportions within the square.
Element Icon(Engine::Ref<Engine::ImageView>& field, float size);
/// An icon with a number or a word after it.
Element IconLabel(std::string_view icon, const Element& label, float iconSize = 44);
/// A line of a table: an icon and a name at the left, a value at the right.
Element Stat(std::string_view icon, std::string nameKey, const Element& value);
/// A small coloured tag with a text on it, such as "×2" or a level. Usually Floating on a corner.
Element Badge(Tone tone, const Element& label);

/// Light rays that stand still, behind whatever follows them in their parent.
Element Rays(float size);
/// The hero picture of an offer or a message, in front of slowly turning rays.
Element Showcase(const Element& picture);
/// A portrait in a pool of light, which lifts it off a coloured card.
Element Spotlit(const Element& picture);

/// As wide as its column unless given a width.
Element ProgressBar(Engine::Ref<Engine::Slider>& field, Tone tone = Tone::Green, float height = 44);
/// With a text on it.
Element ProgressBar(Engine::Ref<Engine::Slider>& field, Engine::Ref<Engine::Text>& text, Tone tone = Tone::Green,
                    float height = 44);
/// A ring that fills clockwise with the fill amount of `field`.
Element ProgressRing(Engine::Ref<Engine::ImageView>& field, Tone tone, float size);
/// Five stars, in halves.
Element Stars(Engine::Ref<TWGame::RatingBarPresenter>& field, float starSize = 52);
Element Spinner(float size = 96);

/// Room for a 3D model. `pedestal` is an empty object on the bottom edge, whose children are measured in canvas units.
Element ModelStage(Engine::Ref<Engine::Object>& pedestal, float width, float height);

} // namespace Content
