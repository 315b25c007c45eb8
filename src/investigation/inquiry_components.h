#pragma once

namespace engine {
class Types;
}

// The analysis window, the deduction maps and the closing of a case.
void RegisterInquiryComponents(engine::Types& types);
