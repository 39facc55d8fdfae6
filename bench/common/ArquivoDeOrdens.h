#pragma once

// The service-order file the import benches read: a header and, for each
// order, its eight records (order, period, taxpayer, establishment, service,
// items, payment and municipality), in the importer's CSV layout. The
// orders' numbers (and the taxpayers' and municipalities' codes) start at
// primeira, so that two files of other numbers both go into one store.
#include <QByteArray>

namespace bench {

inline QByteArray ArquivoDeOrdens(int ordens, int primeira = 100000) {
    const int desvio = primeira - 100000;
    QByteArray b = "\"1000\",\"VERSAO 2.1\",\"V2\",\"15/03/2012 10:20:30\",\"" + QByteArray::number(ordens * 8) + "\"\r\n";
    for (int i = 0; i < ordens; ++i) {
        const QByteArray os = QByteArray::number(primeira + i);
        const QByteArray ie = QByteArray::number(290000000 + desvio + i);
        b += "\"2032\"," + os + ",\"2012-03-15\",\"2011-01-01\",\"2011-12-31\",1,0\r\n";
        b += "\"2042\"," + os + ",3,\"2012-03-15\",\"2011-01-01\",\"2011-12-31\"\r\n";
        b += "\"2162\"," + ie + ",11222333,1,81,\"EMPRESA " + os +
             " LTDA\",1,1721000,\"RUA\",\"DAS FLORES, QUADRA 2\",\"10\",\"CENTRO\",\"77000000\",\"E1\",\"TO\",\"63\","
             "\"32150000\",5,\"C2\",\"empresa@x.com\",6,7\r\n";
        b += "\"2172\"," + ie + "," + os +
             ",\"11222333000181\",\"EMPRESA LTDA\",\"RUA\",\"DAS FLORES\",\"10\",\"CENTRO\",\"77000000\",\"E1\","
             "\"TO\",\"63\",\"32150000\",\"K1\",2,\"K3\",\"K4\",\"FANTASIA\",5,6,\"e@x.com\",\"COMERCIO VAREJISTA\","
             "\"63\",\"32150001\",\"SALA 1\",\"K7\"\r\n";
        b += "\"2252\"," + os + ",301\r\n";
        b += "\"2272\"," + os + "," + ie + ",1,2,3\r\n";
        b += "\"2282\"," + os + "," + ie + ",\"A1\",10,\"X\",1,2,3\r\n";
        b += "\"2352\",\"TO\"," + QByteArray::number(1700000 + desvio + i) + ",\"MUNICIPIO D'OESTE\"\r\n";
    }
    return b;
}

}  // namespace bench
