// The one place the four looks' controllers are compiled: every part of the generic
// controller, studio's and battle's, is visible here.
#include "battle/look_scene_adverts.inl"
#include "battle/look_scene_judging.inl"
#include "battle/look_scene_matchmaking.inl"
#include "battle/look_scene_opponent.inl"
#include "studio/casual_look.h"
#include "studio/indian_lehnga_look.h"
#include "studio/look_scene_catalogue.inl"
#include "studio/look_scene_dressing.inl"
#include "studio/look_scene_unlocking.inl"
#include "studio/mordran_look.h"
#include "studio/sarhee_dress_up.h"

template class LookScene<IndianLehngaLook>;
template class LookScene<SarheeDressUp>;
template class LookScene<MordranLook>;
template class LookScene<CasualLook>;
