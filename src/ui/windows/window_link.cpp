/*
 * Three buttons each pass a fixed key to Links::Open, and Describe registers their methods under
 * the handler names by which they can be bound.
 */
#include "ui/windows/window_link.h"

#include "engine/scene/types.h"
#include "game/links.h"

void Window_Link::Describe(engine::Type<Window_Link>& type) {
  type.Base<WindowBase>();
  type.Handler("Btn_Link", &Window_Link::Btn_Link);
  type.Handler("Btn_TapTap", &Window_Link::Btn_TapTap);
  type.Handler("Btn_Weibo", &Window_Link::Btn_Weibo);
}

void Window_Link::Btn_Link() { Links::Open("GooglePlay"); }

void Window_Link::Btn_TapTap() { Links::Open("TapTapDeveloper"); }

void Window_Link::Btn_Weibo() { Links::Open("Weibo"); }
