// The transfer run over the list's own dataset, which it reads a batch of
// notes at a time: whatever the batch's size, every listed note is written
// once with its own items, a copy of a note written in an earlier batch is
// skipped, a run stopped at a batch's edge leaves the rest listed for the
// next run, and the list's dataset is not made to fetch and keep its rows.

#include "TransfXmlTeste.h"

#include "editors/TransfereXmlNotaEnt.h"
#include "fb/Query.h"

#include <deque>
#include <functional>

using namespace transfxml;

namespace {

const char* const kForn = "11222333000181";  // supplier in BA / SALVADOR

Item Arroz(const char* cprod) {
    return {cprod, "ARROZ 5KG", "10063021", "6102", "1.0000", "10.00", "10.00", "10.00", "12.00", "1.20"};
}

class Lotes : public Transferencia {
protected:
    // Notes 1 to quantas of the supplier, each of two items coded "A<n>" and
    // "B<n>", imported; gives their CODIGONFE.
    QStringList ImportaNotas(int quantas) {
        std::vector<Nota> notas;
        for (int n = 1; n <= quantas; ++n) {
            const char* a = codigos.emplace_back("A" + QByteArray::number(n)).constData();
            const char* b = codigos.emplace_back("B" + QByteArray::number(n)).constData();
            notas.push_back({n, "1", kForn, nullptr, "FORNECEDOR BAHIA", "BA", "SALVADOR", kEstab, "2024-03-05",
                             {Arroz(a), Arroz(b)}});
        }
        return Importa(notas);
    }
    // The items each note of c[de..ate) should have, as Itens gives them.
    static QStringList Esperados(const QStringList& c, int de, int ate) {
        QStringList r;
        for (int i = de; i < ate; ++i) r << c[i] + "|A" + QString::number(i + 1) << c[i] + "|B" + QString::number(i + 1);
        return r;
    }

    // The run over the list as the window opens it; paraAntesDe stops the run
    // before the note of that ordinal (0: never). The list's dataset must
    // keep the rows it had, unless every row was fetched first (buscaTodas).
    ResumoTransfXml Transfere(int porLote, int paraAntesDe = 0, bool buscaTodas = false) {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
        fb::Query& lista = *ds->DataSet();
        if (buscaTodas) lista.FetchAll();
        const int buscadas = lista.FetchedCount();
        TransfereXmlNotaEnt run(dm, *dmxmlfb2);
        run.NotasPorLote = porLote;
        int vistas = 0;
        run.Progresso = [&vistas](int ordinal, const ResumoTransfXml&) { vistas = ordinal; };
        if (paraAntesDe > 0) run.Interrompe = [&] { return vistas + 1 >= paraAntesDe; };
        const ResumoTransfXml r = run.Executa(lista);
        EXPECT_EQ(lista.FetchedCount(), buscadas) << "the list's dataset fetched rows of its own";
        if (buscaTodas && buscadas > 0) EXPECT_EQ(lista.RecNo(), 1) << "the list walked is left on its first row";
        dm.FechaQueryGenerico(ds);
        return r;
    }
    // An audit without the notes, items, products, links and parties of a run.
    void Esvazia() {
        for (const char* t : {"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_12_VINC_PROD", "AUD_11_CADPRODTRIB",
                              "AUD_11_CADPROD", "AUD_04_EMIT_DESTIN"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }
    // Each item written, as its note's CODIGONFE and its supplier code.
    QStringList Itens() {
        return Linhas("SELECT N.CODIGONFE, I.COD_NO_FORNEC FROM AUD_ENT001_ITENS I JOIN AUD_ENT000_NOTAS N "
                      "ON N.CODIGO = I.CODIGONOTA ORDER BY N.CODIGONFE, I.NUMORDEMITEM");
    }
    QStringList Listadas() {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
        QStringList r;
        fb::ForEachRow(*ds->DataSet(), [&r](const fb::Query& q) { r << q.FieldByName(QStringLiteral("CODIGONFE")).AsString(); });
        dm.FechaQueryGenerico(ds);
        return r;
    }
    std::deque<QByteArray> codigos;  // the items' codes, alive while the notes are
};

}  // namespace

// 23 notes read in batches smaller, equal and larger than the groups the run
// reads items and keys by (10 and 50), with a note on each side of every
// batch's edge and a last batch of one note or a partial one; also from a
// list whose rows were all fetched first.
TEST_F(Lotes, EveryNoteIsWrittenOnceWithItsOwnItemsWhateverTheBatch) {
    const QStringList c = ImportaNotas(23);
    ASSERT_EQ(c.size(), 23);
    {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
        const int buscadas = ds->DataSet()->FetchedCount();
        EXPECT_EQ(LeitorNotasListadas::Conta(*ds->DataSet()), 23);
        EXPECT_EQ(ds->DataSet()->FetchedCount(), buscadas) << "counting fetched the list's rows";
        dm.FechaQueryGenerico(ds);
    }
    const struct {
        int porLote;
        bool buscaTodas;
    } casos[] = {{1, false}, {2, false}, {10, false}, {11, false}, {22, false},
                 {23, false}, {24, false}, {2000, false}, {4, true}, {2000, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "batch of " << caso.porLote << (caso.buscaTodas ? ", list fetched" : ""));
        Esvazia();
        const ResumoTransfXml r = Transfere(caso.porLote, 0, caso.buscaTodas);
        EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.processadas, 23);
        EXPECT_EQ(r.notas, 23);
        EXPECT_EQ(r.itens, 46);
        EXPECT_EQ(r.jaTransferidas, 0);
        EXPECT_EQ(Itens(), Esperados(c, 0, 23));
        EXPECT_TRUE(Listadas().isEmpty());
    }
}

// A copy of the first note under a later code (one key imported twice), read
// in the same batch as the note or in a later one: the note is written once,
// the copy skipped and counted, and left listed.
TEST_F(Lotes, ACopyOfANoteWrittenInAnEarlierBatchIsSkipped) {
    const QStringList c = ImportaNotas(3);
    const QString copia = Duplica(c[0]);
    for (const int porLote : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "batch of " << porLote);
        Esvazia();
        const ResumoTransfXml r = Transfere(porLote);
        EXPECT_EQ(r.processadas, 4);
        EXPECT_EQ(r.notas, 3);
        EXPECT_EQ(r.jaTransferidas, 1);
        EXPECT_EQ(Itens(), Esperados(c, 0, 3));
        EXPECT_EQ(Listadas(), QStringList{copia});
    }
}

// A run stopped before the last note of a batch, before the first note of
// the next and right after it: the notes before the stop are written, the
// rest stay listed, and the next run writes them, neither lost nor twice.
TEST_F(Lotes, ARunStoppedAtABatchsEdgeLeavesTheRestToTheNextRun) {
    const QStringList c = ImportaNotas(7);
    for (const int paraAntesDe : {3, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "stopped before note " << paraAntesDe);
        Esvazia();
        const ResumoTransfXml r = Transfere(3, paraAntesDe);
        EXPECT_TRUE(r.interrompida);
        EXPECT_EQ(r.processadas, paraAntesDe - 1);
        EXPECT_EQ(r.notas, paraAntesDe - 1);
        EXPECT_EQ(Itens(), Esperados(c, 0, paraAntesDe - 1));
        EXPECT_EQ(Listadas(), c.mid(paraAntesDe - 1));
        const ResumoTransfXml resto = Transfere(3);
        EXPECT_FALSE(resto.interrompida);
        EXPECT_EQ(resto.notas, 7 - (paraAntesDe - 1));
        EXPECT_EQ(resto.jaTransferidas, 0);
        EXPECT_EQ(Itens(), Esperados(c, 0, 7));
        EXPECT_TRUE(Listadas().isEmpty());
    }
}

// A list with no row (every note already transferred), and a dataset never
// opened: nothing is read, written or failed.
TEST_F(Lotes, AnEmptyListOrAClosedOneTransfersNothing) {
    ImportaNotas(2);
    ASSERT_EQ(Transfere(2000).notas, 2);
    const ResumoTransfXml vazia = Transfere(1);
    EXPECT_EQ(vazia.processadas, 0);
    EXPECT_EQ(vazia.notas, 0);
    EXPECT_FALSE(vazia.interrompida);
    EXPECT_TRUE(vazia.falhas.isEmpty());
    fb::Query fechada(aud, &aud.DefaultTransaction());
    fechada.setSql(QStringLiteral("SELECT * FROM X001_IDE"));
    EXPECT_EQ(LeitorNotasListadas::Conta(fechada), 0);
    TransfereXmlNotaEnt run(dm, *dmxmlfb2);
    const ResumoTransfXml r = run.Executa(fechada);
    EXPECT_EQ(r.processadas, 0);
    EXPECT_TRUE(r.falhas.isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("AUD_ENT000_NOTAS")), 2);
}
