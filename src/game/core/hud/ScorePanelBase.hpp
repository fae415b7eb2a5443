#pragma once
#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"

// What the story's and the arcade's play panels share, laid out in screen pixels: the
// screen darkened by a shade behind everything, and over it one column (`content`), each
// element centred on the column's axis, that holds "HIGH SCORE" and the best score,
// "SCORE" and the running score (their values written by the play menu before each show)
// and the panel's button row. The column is fitted once, as built, into the screen.
class ScorePanelBase : public display::Sprite {
public:
    void hide() { setVisible(false); }
    void dispose() override;

    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t ORANGE = 0xFCAF17;

    std::shared_ptr<display::Image> shadowLight;
    std::shared_ptr<display::TextField> captionHighScore;
    std::shared_ptr<display::TextField> captionCurrentHightScore;
    std::shared_ptr<display::TextField> captionScore;
    std::shared_ptr<display::TextField> captionCurrentScore;
    // The column, its axis at x 0 of its own space.
    std::shared_ptr<display::Sprite> content;

protected:
    // Adds the shade, stretched over the screen, and the empty column; the panel starts hidden.
    explicit ScorePanelBase(const display::TextureAtlas& mainAtlas);

    // A text of the column, top aligned and centred on its axis, at y.
    static std::shared_ptr<display::TextField> caption(double width, double height, const std::string& text,
                                                       double size, std::uint32_t color, double y,
                                                       bool bold = false);
    // Adds "HIGH SCORE" at `top`, the best score right below it, "SCORE" `gapAboveScore`
    // below that and the running score right below "SCORE"; the values start as
    // `initialValue`. Returns the bottom of the running score.
    double addScoreCaptions(double top, double gapAboveScore, bool boldHeadings, const std::string& initialValue);
    void setScoreCaptionsVisible(bool visible);
    // Scales the column once, as built, keeping its proportions, to the largest size that
    // fits the screen's width and its height less `margin` (at most `maxHeight`), with its
    // axis at the middle of the screen and centred vertically.
    void fitContent(double margin, double maxHeight);
    void stretchShadow();
};
