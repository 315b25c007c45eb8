#pragma once

namespace engine {
class Types;
}

void RegisterAdsComponents(engine::Types& types);
