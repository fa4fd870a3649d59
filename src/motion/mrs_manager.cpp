#include "motion/mrs_manager.h"

void MRS_Manager::Move(glm::vec3, float, bool, bool) {}
void MRS_Manager::InitializeMove() {}
void MRS_Manager::InitializeRotate() {}
void MRS_Manager::InitializeScale() {}
void MRS_Manager::MovementHandler() {}
void MRS_Manager::ScaleHandler() {}
void MRS_Manager::OnEnable() {}
void MRS_Manager::Start() {}
