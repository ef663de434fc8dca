/*
 * Joins the fields in position order; the comma is left out while the text is still empty.
 */
#include "HostReadyText.h"

namespace confhost {

std::string ReadyText::Text() const
{
    std::string strText;
    for (int nField : m_nFields)
        strText += (strText.empty() ? "" : ",") + std::to_string(nField);
    return strText;
}

} // namespace confhost
