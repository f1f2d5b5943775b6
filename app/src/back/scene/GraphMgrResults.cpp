// The results of the long operations, put into the scene on the GUI thread.
// Nothing emits them yet: the long operations that do come with these
// slots' work.

#include "GraphMgr.h"

void GraphMgr::onCutModel(graph::ModelPtrs, graph::ModelPtrs) {}

void GraphMgr::onExtractShellModel(graph::ModelPtrs, graph::ModelPtrs) {}

void GraphMgr::onModelHoleSplited(graph::ModelPtrs, std::vector<graph::ModelPtrs>) {}

void GraphMgr::onLoadGcode(graph::GcodeId) {}

void GraphMgr::onLoadModel(graph::ModelPtrs) {}

void GraphMgr::onLoadProject(graph::ProjectPtr) {}

void GraphMgr::onRepairModel(graph::ModelPtrs) {}

void GraphMgr::onSupportGenerated(graph::SupportPtrs) {}
