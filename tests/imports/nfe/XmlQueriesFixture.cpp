/*
 * Fills an open store with seven notes, copies query results into comparable texts and turns a
 * raised ErroConsulta into its message. A test writes the notes first, then hands the data source
 * of a query to Colunas, which reads the rows and gives the pair back, so that a pool count of
 * zero can be checked afterwards. Calls that are meant to fail go through TextoDaFalha instead.
 */
#include "XmlQueriesFixture.h"

#include "common/QueryPool.h"
#include "fb/Query.h"

namespace xmlteste {

void GravaNotas(Tdmxmlfb2& x) {
    // demi carries its own quotes, so that note 7 can have a bare NULL there. codigo also yields
    // the note's number, 100 more, and its key.
    struct Nota {
        int codigo, lote;
        const char* tpnf;
        const char* demi;
        QString emitCnpj, emitCpf, destCnpj, destCpf;
        const char* vnf;
    };
    const Nota notas[] = {
        {1, 1, "1", "'2012-01-10'", ALFA, {}, BETA, {}, "100.00"},
        {2, 1, "1", "'2012-01-15'", BETA, {}, ALFA, {}, "40.00"},
        {3, 2, "1", "'2012-02-03'", ALFA, {}, {}, CONSUMIDOR, "25.50"},
        {4, 1, "1", "'2012-02-20'", {}, PRODUTOR, ALFA, {}, "60.00"},
        {5, 2, "0", "'2012-02-25'", ALFA, {}, BETA, {}, "10.00"},
        {6, 2, "0", "'2011-12-30'", BETA, {}, ALFA, {}, "7.00"},
        {7, 2, "1", "NULL", BETA, {}, ALFA, {}, "5.00"},
    };
    // An absent document is stored as NULL, not as an empty text.
    auto texto = [](const QString& v) { return v.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + v + QLatin1Char('\''); };
    // Called with CNPJ and CPF joined: one of the two is empty for each party, so the sum is the
    // one it has.
    auto nome = [](const QString& doc) {
        return doc == ALFA ? QStringLiteral("'ALFA LTDA'") : doc == BETA ? QStringLiteral("'BETA SA'")
                           : doc == CONSUMIDOR ? QStringLiteral("'CONSUMIDOR'") : QStringLiteral("'PRODUTOR'");
    };
    for (const Nota& n : notas) {
        const QString c = QString::number(n.codigo);
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NNF, TPNF, DEMI) VALUES (%1, %2, "
                                           "'NFe%3', '%4', '%5', %6)")
                                .arg(c, QString::number(n.lote), QStringLiteral("%1").arg(n.codigo, 44, 10, QLatin1Char('0')),
                                     QString::number(100 + n.codigo), QLatin1String(n.tpnf), QLatin1String(n.demi)));
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, CPF, XNOME) VALUES (%1, %2, %3, %4)")
                                .arg(c, texto(n.emitCnpj), texto(n.emitCpf), nome(n.emitCnpj + n.emitCpf)));
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X014_DEST (CODIGONFE, CNPJ, CPF, XNOME) VALUES (%1, %2, %3, %4)")
                                .arg(c, texto(n.destCnpj), texto(n.destCpf), nome(n.destCnpj + n.destCpf)));
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (%1, %2)").arg(c, QLatin1String(n.vnf)));
    }
}

QStringList Colunas(Tdmxmlfb2& x, ui::DataSource* ds, std::initializer_list<const char*> colunas) {
    QStringList linhas;
    fb::Query* q = ds->DataSet();
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList c;
        for (const char* nome : colunas) c << q->FieldByName(QLatin1String(nome)).AsString();
        linhas << c.join(QLatin1Char('|'));
    }
    // Only after the rows are copied: closing gives the pair back, and ds must not be read again.
    x.FechaQueryGenerico(ds);
    return linhas;
}

// Exceptions of other types pass through and make gtest fail the test.
QString TextoDaFalha(const std::function<void()>& chamada) {
    try {
        chamada();
    } catch (const consulta::ErroConsulta& e) {
        return QString::fromStdString(e.what());
    }
    return QStringLiteral("(no failure)");
}

}  // namespace xmlteste
