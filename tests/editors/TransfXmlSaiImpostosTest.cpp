// The ICMS of imported output notes: the transfer writes each note's totals
// and each item's ICMS and retained ICMS as the NF-e gives them, and the
// year's ICMS apportionment debits the sum of the items' ICMS, month by
// month. The notes are imported by the store's own import: one from a
// fixture file (four items: taxed at 18 %, with retained ICMS, with a
// reduced base at 17.5 %, exempt), one built by the fixture's document
// writer in the next month.

#include "TransfXmlTeste.h"

#include "db/audit/RegistroObjetosAud.h"
#include "editors/TransfereXmlNotaSai.h"
#include "fb/Query.h"

#include <QFile>

using namespace transfxml;

namespace {

const char* const kCliente = "11222333000181";
const QString kChaveArquivo = QStringLiteral("26240312345678000195550010000005011000005016");

class ImpostosSaida : public Transferencia {
protected:
    void SetUp() override {
        Transferencia::SetUp();
        if (HasFatalFailure()) return;
        QFile f(testsupport::fixturePath(QStringLiteral("notasai/saida_impostos.xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const Nota abril{502, "1", kEstab, nullptr, "ESTABELECIMENTO AUDITADO", "PE", "RECIFE", kCliente, "2024-04-10",
                         {{"E5", "ACUCAR CRISTAL 5KG", "17019900", "5102", "2.0000", "150.00", "300.00", "300.00",
                           "18.00", "54.00"}}};
        const QStringList codigos =
            ImportaDocumentos({{kChaveArquivo, f.readAll()}, {Chave(abril.numero, abril.cnpj), Documento(abril)}});
        ASSERT_EQ(codigos.size(), 2);
        TextoProcedAudApuIcms();
        Sql(CmdSqlAudApuIcms.TextoComando());
    }
    // One run over the list of imported output notes; interrompeApos, when
    // given, stops it after that many notes.
    ResultadoTransfXmlSai Transfere(int interrompeApos = 0) {
        ui::DataSource* ds = dm.AuditCsXmlSaiNaoTranf(QLatin1String(kEstab), QString(), QString());
        TransfereXmlNotaSai t(dm);
        int vistas = 0;
        if (interrompeApos > 0) t.Interrompe = [&vistas, interrompeApos] { return vistas >= interrompeApos; };
        const ResultadoTransfXmlSai r =
            t.Executa(*ds->DataSet(), QStringLiteral("1"), fb::Decimal{18, 0}, [&vistas](int n) { vistas = n; });
        dm.FechaQueryGenerico(ds);
        return r;
    }
    // What the transferred notes hold, and what the apportionment makes of
    // them, each worked out by hand from the two documents.
    void ConfereNotasEDebitos(const char* passo) {
        SCOPED_TRACE(passo);
        // The headers take the note's totals (the built note's writer gives
        // every note the same ones).
        EXPECT_EQ(Linhas(QStringLiteral("SELECT NUMEROINI, TOTBCICMS, TOTICMS, TOTBCICMSST, TOTICMSST, TOTPRODUTOS, "
                                        "VLRTOTNOTA FROM AUD_SAI000_NOTAS ORDER BY NUMEROINI")),
                  (QStringList{"501|1384,71|242,99|140,14|13,21|1413,54|1426,75", "502|100|12|0|0|100|103,75"}));
        // Each item its own group's amounts, to the cent; the exempt item
        // none.
        EXPECT_EQ(Linhas(QStringLiteral("SELECT N.NUMEROINI, I.NUMORDEMITEM, I.CST, I.VALORPRODUTO, I.BCICMS, "
                                        "I.ALIQUOTAICMS, I.ICMS, I.BCICMSST, I.ICMSST FROM AUD_SAI001_ITENS I JOIN "
                                        "AUD_SAI000_NOTAS N ON N.CODIGO = I.CODIGONOTA ORDER BY N.NUMEROINI, "
                                        "I.NUMORDEMITEM")),
                  (QStringList{"501|1|00|1234,56|1234,56|18|222,22||",
                               "501|2|10|100,1|100,1|12|12,01|140,14|13,21",
                               "501|3|20|58,88|50,05|17,5|8,76||",
                               "501|4|40|20|||||",
                               "502|1|00|300|300|18|54||"}));
        // The debits of the month of each note: 222.22 + 12.01 + 8.76 in
        // March, 54.00 in April; nothing in the other months.
        EXPECT_EQ(Linhas(QStringLiteral("SELECT ANO, MES, DEB_SAI FROM AUD_APU_ICMS(0) WHERE DEB_SAI <> 0")),
                  (QStringList{"2024|03|242,99", "2024|04|54"}));
        EXPECT_EQ(Linhas(QStringLiteral("SELECT SUM(DEB_SAI) FROM AUD_APU_ICMS(0)")), QStringList{"296,99"});
    }
};

TEST_F(ImpostosSaida, TheTransferWritesTheNotesIcmsAndTheApportionmentDebitsItsSum) {
    const ResultadoTransfXmlSai r = Transfere();
    EXPECT_EQ(r.transferidas, 2);
    EXPECT_EQ(r.falhas, 0) << r.erros.join(QLatin1Char('\n')).toStdString();
    ConfereNotasEDebitos("first run");
    // A second run finds nothing to transfer: no debit counts twice.
    EXPECT_EQ(Transfere().transferidas, 0);
    ConfereNotasEDebitos("second run");
}

TEST_F(ImpostosSaida, ARunStoppedAfterItsFirstNoteAndRunAgainDebitsEachNoteOnce) {
    const ResultadoTransfXmlSai parada = Transfere(1);
    EXPECT_TRUE(parada.interrompida);
    EXPECT_EQ(parada.processadas, 1);
    EXPECT_EQ(parada.transferidas, 1);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT SUM(DEB_SAI) FROM AUD_APU_ICMS(0)")), QStringList{"242,99"});
    const ResultadoTransfXmlSai resto = Transfere();
    EXPECT_FALSE(resto.interrompida);
    EXPECT_EQ(resto.transferidas, 1);
    ConfereNotasEDebitos("after the stopped run and the next");
}

}  // namespace
