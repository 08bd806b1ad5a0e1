/*
 * Button that opens the account-link URL kept by the stats controller; a press does nothing until
 * that URL is a string.
 */
#include "stats/demo/oLinkButton.h"

#include "engine/net/Http.h"
#include "stats/Facade.h"
#include "stats/oQuorvexController.h"

FB_REGISTER(oLinkButton)

void oLinkButton::onCreate() {
  oDemoButton::onCreate();
  text = "Link account";
}

void oLinkButton::act() {
  const oQuorvexController* c = stats::controller();
  if (c && c->qvLinkAccountURL.is_string()) engine::net::openUrl(c->qvLinkAccountURL.get<std::string>());
}
