// What the transfer of imported entry notes writes when it runs again: over
// notes already transferred, after a run stopped between the steps that
// follow its notes, and after new notes of places and products the audit
// knows. A row that needs no change keeps the record version it had (the
// version is the transaction that wrote it), and every row ends as a single
// run over all the notes leaves it.
#include "TransfXmlTeste.h"

#include "db/audit/TotaisCaixa.h"
#include "editors/TransfereXmlNotaEnt.h"
#include "fb/Query.h"
#include "records/TInfServico.h"

#include <QHash>

#include <functional>

using namespace transfxml;

namespace {

const char* const kFornBa = "11222333000181";  // BA / SALVADOR: a route of 47 hours
const char* const kFornSp = "44555666000199";  // SP / SAO PAULO: a route of 60 hours
const char* const kFornRj = "77888999000155";  // RJ / NITEROI: no route, no distance

// A purchase taxed at 12 %, one without ICMS (no credit); novo: of a
// product code the audit has not met.
std::vector<Item> Compras(bool novo = false) {
    return {{novo ? "P9" : "P1", "ARROZ 5KG", "10063021", "6102", "2.0000", "25.00", "50.00", "50.00", "12.00", "6.00"},
            {"P2", "SABAO EM BARRA", "34012090", "6405", "10.0000", "5.00", "50.00", nullptr, nullptr, nullptr}};
}

class Escritas : public Transferencia {
protected:
    void SetUp() override {
        Transferencia::SetUp();
        if (HasFatalFailure()) return;
        Dependencias();
    }

    // The first notes: two from BA, one from SP, one from RJ; then the later
    // ones: one more from BA and from SP, of the same products, and one of a
    // product new to the audit.
    void Importa() {
        primeiras = Transferencia::Importa(
            {{1, "1", kFornBa, nullptr, "FORNECEDOR BAHIA", "BA", "SALVADOR", kEstab, "2024-03-05", Compras()},
             {2, "1", kFornBa, nullptr, "FORNECEDOR BAHIA", "BA", "SALVADOR", kEstab, "2024-03-06", Compras()},
             {3, "1", kFornSp, nullptr, "FORNECEDOR SP", "SP", "SAO PAULO", kEstab, "2024-03-05", Compras()},
             {4, "1", kFornRj, nullptr, "FORNECEDOR RJ", "RJ", "NITEROI", kEstab, "2024-03-07", Compras()}});
        seguintes = Transferencia::Importa(
            {{5, "1", kFornBa, nullptr, "FORNECEDOR BAHIA", "BA", "SALVADOR", kEstab, "2024-04-01", Compras()},
             {6, "1", kFornSp, nullptr, "FORNECEDOR SP", "SP", "SAO PAULO", kEstab, "2024-04-02", Compras(true)}});
    }

    // The listed notes whose CODIGONFE is among codigos (all when empty).
    std::vector<NotaXmlListada> Lista(const QStringList& codigos) {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
        std::vector<NotaXmlListada> r;
        for (const NotaXmlListada& n : LeNotasListadas(*ds->DataSet()))
            if (codigos.isEmpty() || codigos.contains(n.CODIGONFE.trimmed())) r.push_back(n);
        dm.FechaQueryGenerico(ds);
        return r;
    }

    // The run as the page makes it: the notes, the steps after them, the
    // completion of the items; a run stopped before `ate` of those (1 to 3:
    // distances, distance codes, confirmed dates; 4: the items' completion)
    // makes only the ones before it.
    void Transfere(const QStringList& codigos, int ate = 5) {
        TransfereXmlNotaEnt run(dm, *dmxmlfb2);
        const ResumoTransfXml r = run.Executa(Lista(codigos));
        EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
        const std::function<void()> etapas[] = {[&] { dm.MontaDistancias(); }, [&] { dm.AtribuiCodDistNotasEnt(); },
                                                [&] { dm.AtribuiDataEntConfirm(); },
                                                [&] { TransfereXmlNotaEnt::CompletaItens(dm); }};
        if (ate > 4) {
            TransfereXmlNotaEnt::PosEtapas(dm);
            TransfereXmlNotaEnt::CompletaItens(dm);
            return;
        }
        for (int i = 0; i + 1 < ate; ++i) etapas[i]();
        // Killed: what the connection holds uncommitted is gone.
        if (aud.DefaultTransaction().InTransaction()) aud.DefaultTransaction().Rollback();
        aud.DefaultTransaction().StartTransaction();
    }

    // Key and record version of every note and item.
    QHash<QString, QString> Versoes() {
        QHash<QString, QString> r;
        for (const char* t : {"AUD_ENT000_NOTAS", "AUD_ENT001_ITENS"})
            for (const QString& l :
                 Linhas(QStringLiteral("SELECT CODIGO, RDB$RECORD_VERSION FROM %1").arg(QLatin1String(t))))
                r.insert(QLatin1String(t) + QLatin1Char(':') + l.section('|', 0, 0), l.section('|', 1));
        return r;
    }
    // The rows of antes written again since.
    QStringList Reescritas(const QHash<QString, QString>& antes) {
        const QHash<QString, QString> agora = Versoes();
        QStringList r;
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            if (agora.value(it.key()) != it.value()) r << it.key();
        r.sort();
        return r;
    }

    // Every column of every note and item, the keys of the audit's own rows
    // given by what they stand for (a note by its access key, a distance by
    // its place, a product by its supplier's code): the same whatever
    // numbers the runs drew.
    QStringList Colunas(const char* tabela, const QStringList& fora) {
        QStringList r;
        for (const QString& c : Linhas(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                                                      "RDB$RELATION_NAME = '%1' ORDER BY RDB$FIELD_POSITION")
                                           .arg(QLatin1String(tabela))))
            if (!fora.contains(c)) r << QStringLiteral("A.") + c;
        return r;
    }
    QStringList Estado() {
        QStringList r;
        r << Linhas(QStringLiteral("SELECT D.ORIG_UF, D.ORIG_MUNIC, D.TEMPO_PERCURSO, ") +
                    Colunas("AUD_ENT000_NOTAS", {"CODIGO", "CODDISTA"}).join(", ") +
                    " FROM AUD_ENT000_NOTAS A LEFT JOIN AUD_120_DISTA D ON D.CODIGO = A.CODDISTA ORDER BY A.CHAVE_NFE");
        r << Linhas(QStringLiteral("SELECT N.CHAVE_NFE, T.DATA_INI_VIG, ") +
                    Colunas("AUD_ENT001_ITENS", {"CODIGO", "CODIGONOTA", "CODPRODSERV", "COD_PROD_TRIB"}).join(", ") +
                    " FROM AUD_ENT001_ITENS A JOIN AUD_ENT000_NOTAS N ON N.CODIGO = A.CODIGONOTA"
                    " LEFT JOIN AUD_11_CADPRODTRIB T ON T.CODIGO = A.COD_PROD_TRIB"
                    " ORDER BY N.CHAVE_NFE, A.NUMORDEMITEM");
        return r;
    }
    // The audit as it was before any note, every generator from the start.
    void Esvazia() {
        for (const char* t : {"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_12_VINC_PROD", "AUD_11_CADPRODTRIB",
                              "AUD_11_CADPROD", "AUD_04_EMIT_DESTIN", "AUD_120_DISTA"}) {
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
            Sql(QStringLiteral("SET GENERATOR GEN_") + QLatin1String(t) + QStringLiteral(" TO 0"));
        }
    }

    QStringList primeiras, seguintes;
};

// The cash book's totals by day, which the notes' triggers add to a row a
// change: the run and the steps after it leave a row a day, each day's
// the sum of the notes it holds. Notes 2 and 3 both enter on 07/03.
TEST_F(Escritas, TheRunAndTheStepsAfterItLeaveTheCashTotalsARowADay) {
    Importa();
    // The totals as an opening prepares them.
    aud.DefaultTransaction().Commit();
    PreparaTotaisCaixa(aud);
    aud.DefaultTransaction().EnsureStarted();
    ASSERT_TRUE(TotaisCaixaEmUso(aud));
    const auto repetidos = [&] {
        return Linhas("SELECT COUNT(*) FROM (SELECT MODELO, DATA FROM AUD_CAIXA_TOTDIA WHERE MODELO > 0 "
                      "GROUP BY MODELO, DATA HAVING COUNT(*) > 1)")
            .value(0);
    };
    const auto modelo1 = [&] {
        return Linhas("SELECT DATA, CAST(VALOR AS DECIMAL(18,2)) FROM AUD_CAIXA_TOTDIA WHERE MODELO = 1 ORDER BY DATA");
    };
    const auto dasNotas = [&] {
        return Linhas("SELECT DATAENT_CONFIRM, CAST(-SUM(VLRTOTNOTA) AS DECIMAL(18,2)) FROM AUD_ENT000_NOTAS "
                      "WHERE DATAENT_CONFIRM IS NOT NULL GROUP BY 1 ORDER BY 1");
    };
    TransfereXmlNotaEnt run(dm, *dmxmlfb2);
    const ResumoTransfXml r = run.Executa(Lista(primeiras));
    ASSERT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
    EXPECT_EQ(repetidos(), "0");
    EXPECT_EQ(modelo1().size(), 2);
    EXPECT_EQ(modelo1(), dasNotas());
    // The steps give the notes their routes and dates again.
    Sql("UPDATE AUD_ENT000_NOTAS SET CODDISTA = NULL, DATAENT_CONFIRM = NULL");
    ASSERT_NE(repetidos(), "0");
    TransfereXmlNotaEnt::PosEtapas(dm);
    EXPECT_EQ(repetidos(), "0");
    EXPECT_EQ(modelo1().size(), 2);
    EXPECT_EQ(modelo1(), dasNotas());
}

}  // namespace

TEST_F(Escritas, ARunAgainWritesNoRowThatNeedsNoChange) {
    Importa();
    Transfere(primeiras);
    const QStringList feito = Estado();
    ASSERT_EQ(Conta("AUD_ENT001_ITENS"), 8);
    // The first run completed every item whose values it knows.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE DATAENT_CONFIRM IS NULL").value(0), "2")
        << "the notes from RJ";
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE VLRCRED_ADMITIDO IS NULL").value(0), "4")
        << "the items without ICMS";

    // Nothing new: not one note or item is written again, not even the ones
    // left without date (RJ has no route) or credit (no ICMS).
    const QHash<QString, QString> antes = Versoes();
    Transfere(primeiras);
    EXPECT_EQ(Reescritas(antes), QStringList{});
    EXPECT_EQ(Estado(), feito);
}

// The later notes' run killed before each of the steps that follow its
// notes, then the run again: no row of the first notes is written, and the
// audit ends as one run over every note leaves it.
TEST_F(Escritas, ARunAfterAKillBetweenTheStepsWritesOnlyWhatTheKillLeft) {
    Importa();
    Transfere(primeiras + seguintes);
    const QStringList umaVez = Estado();
    ASSERT_EQ(umaVez.size(), 6 + 12);

    for (int ate = 1; ate <= 4; ++ate) {
        SCOPED_TRACE(ate);
        Esvazia();
        Transfere(primeiras);
        const QHash<QString, QString> dasPrimeiras = Versoes();
        Transfere(seguintes, ate);
        const QHash<QString, QString> morto = Versoes();
        Transfere({});
        EXPECT_EQ(Reescritas(dasPrimeiras), QStringList{});
        // Killed before the items' completion: the notes had every step.
        if (ate == 4) {
            QHash<QString, QString> notas;
            for (auto it = morto.cbegin(); it != morto.cend(); ++it)
                if (it.key().startsWith(QLatin1String("AUD_ENT000_NOTAS"))) notas.insert(it.key(), *it);
            EXPECT_EQ(Reescritas(notas), QStringList{});
        }
        EXPECT_EQ(Estado(), umaVez);
        // Once more, nothing to do.
        const QHash<QString, QString> antes = Versoes();
        Transfere({});
        EXPECT_EQ(Reescritas(antes), QStringList{});
        EXPECT_EQ(Estado(), umaVez);
    }
}

// The steps that follow a run and the items' completion write no note or
// item the run has just written: each note carries its distance code and
// confirmed date, each item its date, from its insert (a second version of
// every row would be left for the next reader of their pages to collect).
// Into an empty audit, whose places get their distance rows from the run,
// and with places and products the audit knows. The rows then hold what the
// steps themselves give them.
TEST_F(Escritas, TheStepsAfterARunRewriteNoNoteOrItemItWrote) {
    Importa();
    const std::pair<const char*, const QStringList*> casos[] = {{"into an empty audit", &primeiras},
                                                                {"of places the audit knows", &seguintes}};
    for (const auto& [nome, codigos] : casos) {
        SCOPED_TRACE(nome);
        TransfereXmlNotaEnt run(dm, *dmxmlfb2);
        const ResumoTransfXml r = run.Executa(Lista(*codigos));
        ASSERT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
        const QHash<QString, QString> escritas = Versoes();
        TransfereXmlNotaEnt::PosEtapas(dm);
        TransfereXmlNotaEnt::CompletaItens(dm);
        EXPECT_EQ(Reescritas(escritas), QStringList{});
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE DATAENT_CONFIRM IS NULL").value(0), "2")
        << "the notes from RJ";

    const QStringList feito = Estado();
    Sql("UPDATE AUD_ENT000_NOTAS SET CODDISTA = NULL, DATAENT_CONFIRM = NULL");
    Sql("UPDATE AUD_ENT001_ITENS SET DATAENT_CONFIRM = NULL");
    TransfereXmlNotaEnt::PosEtapas(dm);
    TransfereXmlNotaEnt::CompletaItens(dm);
    EXPECT_EQ(Estado(), feito);
}
