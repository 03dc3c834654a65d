/*
 * Owns the one app context in a file-local pointer: resetCtx replaces it and ties it to a runtime,
 * ctx hands it out or aborts, and clearCtx destroys it.
 */
#include "AppContext.hpp"

#include "common/comp_localization.hpp"
#include "engine/Runtime.hpp"

#include <cstdio>
#include <cstdlib>

namespace {
std::unique_ptr<AppContext> g_context;
}

AppContext& ctx() {
    if (!g_context) {
        std::fprintf(stderr, "app: no context (startApp has not run)\n");
        std::abort();
    }
    return *g_context;
}

bool hasCtx() { return g_context != nullptr; }

AppContext& resetCtx(engine::Runtime& rt) {
    clearCtx();
    g_context = std::make_unique<AppContext>();
    // The runtime is borrowed, here and by the lambda below, so it must outlive this context.
    g_context->runtime = &rt;
    g_context->localization = &common::comp_localization::module();
    g_context->fileExists = [&rt](const std::string& name, engine::FileFolder folder) {
        return rt.files().exists(name, folder);
    };
    return *g_context;
}

void clearCtx() {
    // Move out first: destructors that look at ctx() see none rather than a half-dead one.
    auto old = std::move(g_context);
    old.reset();
}
