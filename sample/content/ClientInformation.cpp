// The sample's client information. It is a loose file, so that whoever starts the server can put in its port.
#include "sample/generator/Folder.h"

namespace sample {

SAMPLE_AREA(ClientInformation)
{
    folder.AddLoose("data\\clientinfo.xml", R"(<?xml version="1.0"?>
<clientinfo>
    <servicetype>america</servicetype>
    <servertype>primary</servertype>
    <title>Vornakel</title>
    <connection>
        <display>Sample world</display>
        <desc>The small world that comes with the client</desc>
        <balloon>Any account name of four letters or more will do</balloon>
        <address>127.0.0.1</address>
        <port>47100</port>
        <version>1</version>
    </connection>
</clientinfo>
)");
}

} // namespace sample
