// The transfer's decisions, each on a few fixture notes imported by the
// store's own import: what is skipped and counted, who the counterpart is,
// when a product, taxation row and link are made or found, the CFOP an item
// gets, and what a failing or an interrupted note leaves behind.

#include "TransfXmlTeste.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "editors/TFrEditaNotaEnt.h"
#include "editors/TransfereXmlNotaEnt.h"
#include "fb/Query.h"
#include "records/TInfServico.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <chrono>
#include <deque>
#include <memory>
#include <numeric>
#include <thread>

using namespace transfxml;

namespace {

const char* const kFornBa = "11222333000181";  // supplier in BA / SALVADOR
const char* const kFornSp = "44555666000199";  // supplier in SP / SAO PAULO
const char* const kOutroEstab = "12345678000276";  // another establishment of the audited company
const char* const kCliente = "55666777000188";     // a customer of the establishment

Item Arroz(const char* cprod = "P1", const char* cfop = "6102") {
    return {cprod, "ARROZ 5KG", "10063021", cfop, "1.0000", "10.00", "10.00", "10.00", "12.00", "1.20"};
}

Nota Compra(int numero, const char* cnpj, const char* demi, std::vector<Item> itens, const char* dest = kEstab) {
    const bool sp = cnpj && QLatin1String(cnpj) == QLatin1String(kFornSp);
    return {numero, "1", cnpj, nullptr, sp ? "FORNECEDOR SP" : "FORNECEDOR BAHIA", sp ? "SP" : "BA",
            sp ? "SAO PAULO" : "SALVADOR", dest, demi, std::move(itens)};
}

// Notes 1 to `quantas` of the Bahia supplier, each of two items coded "A<n>"
// and "B<n>" (their texts kept in `codigos`).
std::vector<Nota> NotasDeDoisItens(int quantas, std::deque<QByteArray>& codigos) {
    std::vector<Nota> notas;
    for (int n = 1; n <= quantas; ++n) {
        const char* a = codigos.emplace_back("A" + QByteArray::number(n)).constData();
        const char* b = codigos.emplace_back("B" + QByteArray::number(n)).constData();
        notas.push_back(Compra(n, kFornBa, "2024-03-05", {Arroz(a), Arroz(b)}));
    }
    return notas;
}

class Casos : public Transferencia {
protected:
    ResumoTransfXml Transfere(const std::function<bool(const ResumoTransfXml&)>& interrompe = {}) {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
        const std::vector<NotaXmlListada> notas = LeNotasListadas(*ds->DataSet());
        dm.FechaQueryGenerico(ds);
        TransfereXmlNotaEnt run(dm, *dmxmlfb2);
        ResumoTransfXml atual;
        run.Progresso = [&atual](int, const ResumoTransfXml& r) { atual = r; };
        if (interrompe) run.Interrompe = [&] { return interrompe(atual); };
        return run.Executa(notas);
    }
    QStringList Listadas() {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("CODIGONFE")).AsString();
        dm.FechaQueryGenerico(ds);
        return r;
    }
    // CODIGONFE and REMETENTE of the audit notes, in key order.
    QStringList Notas() { return Linhas("SELECT CODIGONFE, REMETENTE, TPNF FROM AUD_ENT000_NOTAS ORDER BY CODIGO"); }
    // Note's CODIGONFE, supplier code, product, taxation code, CFOP and CFOP_ORIGEM of every item.
    QStringList Itens() {
        return Linhas("SELECT N.CODIGONFE, I.COD_NO_FORNEC, I.CODPRODSERV, I.COD_PROD_TRIB, I.CFOP, I.CFOP_ORIGEM "
                      "FROM AUD_ENT001_ITENS I JOIN AUD_ENT000_NOTAS N ON N.CODIGO = I.CODIGONOTA ORDER BY I.CODIGO");
    }
    QStringList Vinculos() { return Linhas("SELECT CODPROD, CNPJ, CNPJ_CODPROD FROM AUD_12_VINC_PROD ORDER BY CODIGO"); }
    QStringList Tributacoes() {
        return Linhas("SELECT CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, ALIQUOTA FROM AUD_11_CADPRODTRIB ORDER BY CODIGO");
    }
};

}  // namespace

// ============================================================ skipped notes

TEST_F(Casos, TheSameKeyUnderTwoCodesIsTransferredOnceAndCounted) {
    const QStringList c = Importa({Compra(1, kFornBa, "2024-03-05", {Arroz()})});
    const QString segunda = Duplica(c[0]);
    EXPECT_EQ(Listadas(), (QStringList{c[0], segunda})) << "both codes are listed";
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.notas, 1);
    EXPECT_EQ(r.jaTransferidas, 1);
    EXPECT_EQ(r.outrosEstab, 0);
    EXPECT_EQ(Notas(), QStringList{c[0] + "|11222333000181|1"});
    EXPECT_TRUE(r.Linhas().contains("1 tentativas de importar arquivos XMLs já importados"));
    // The list leaves out by code, the run skips by key: the copy stays listed.
    EXPECT_EQ(Listadas(), QStringList{segunda});
}

// Twelve notes and, at the end of the list, the first one imported again:
// each item lands on its own note wherever the note stands in the list, and
// the copy is still seen as transferred by the note written far above it.
TEST_F(Casos, ALongListKeepsEachItemWithItsNoteAndSkipsAKeyMetFarAbove) {
    std::vector<Nota> notas;
    std::vector<QByteArray> codigos;
    for (int n = 1; n <= 12; ++n) codigos.push_back("P" + QByteArray::number(n));
    for (int n = 1; n <= 12; ++n) notas.push_back(Compra(n, kFornBa, "2024-03-05", {Arroz(codigos[size_t(n - 1)].constData())}));
    const QStringList c = Importa(notas);
    const QString copia = Duplica(c[0]);
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.notas, 12);
    EXPECT_EQ(r.itens, 12);
    EXPECT_EQ(r.jaTransferidas, 1);
    QStringList esperados, achados;
    for (int n = 0; n < 12; ++n) esperados << c[n] + "|P" + QString::number(n + 1);
    for (const QString& l : Itens()) achados << l.section('|', 0, 1);
    EXPECT_EQ(achados, esperados);
    EXPECT_EQ(Listadas(), QStringList{copia});
}

// A note the audit already has, imported again under another code, stands
// at the end of a list long enough to be read ahead, past the keys the run
// looks up before the first note, with the reading connection given time to
// open while the first note is shown: the copy is skipped and counted, and
// every other note keeps its item.
TEST_F(Casos, AKeyTheAuditHasIsFoundFarDownAListReadAhead) {
    const QStringList primeira = Importa({Compra(1, kFornBa, "2024-03-05", {Arroz("P0")})});
    ASSERT_EQ(Transfere().notas, 1);
    std::vector<Nota> notas;
    std::deque<QByteArray> codigos;  // the items' codes, alive while the notes are
    for (int n = 2; n <= 121; ++n)
        notas.push_back(Compra(n, kFornBa, "2024-03-05", {Arroz(codigos.emplace_back("P" + QByteArray::number(n)).constData())}));
    const QStringList c = Importa(notas);
    const QString copia = Duplica(primeira[0]);
    ASSERT_EQ(Listadas().size(), 121);
    ASSERT_EQ(Listadas().last(), copia);
    ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
    const std::vector<NotaXmlListada> lista = LeNotasListadas(*ds->DataSet());
    dm.FechaQueryGenerico(ds);
    TransfereXmlNotaEnt run(dm, *dmxmlfb2);
    run.Progresso = [](int ordinal, const ResumoTransfXml&) {
        if (ordinal == 1) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    };
    const ResumoTransfXml r = run.Executa(lista);
    EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.notas, 120);
    EXPECT_EQ(r.itens, 120);
    EXPECT_EQ(r.jaTransferidas, 1);
    QStringList esperados{primeira[0] + "|P0"}, achados;
    for (int n = 0; n < 120; ++n) esperados << c[n] + "|P" + QString::number(n + 2);
    for (const QString& l : Itens()) achados << l.section('|', 0, 1);
    EXPECT_EQ(achados, esperados);
    EXPECT_EQ(Listadas(), QStringList{copia});
}

// Which listed notes the audit already has, over keys of the audit's notes
// that differ from a listed one only in case, accent or blanks, and keys
// that fall between a group's keys without being one of them: the run skips
// and counts exactly the notes the look-up of their one key finds, whichever
// of its fifty-note groups they stand in. The notes are addressed to another
// establishment, so nothing else of them is read or written.
TEST_F(Casos, ANoteIsSkippedExactlyWhenTheLookUpOfItsKeyFindsIt) {
    QStringList longa;
    for (int n = 1; n <= 60; ++n) longa << QStringLiteral("K%1").arg(n, 3, 10, QLatin1Char('0'));
    const struct {
        const char* nome;
        QStringList naAuditoria, listadas;
    } casos[] = {
        {"the same key", {"B1"}, {"B0", "B1", "B2"}},
        {"another case", {"b1"}, {"B0", "B1", "B2"}},
        {"blanks at its end", {"B1   "}, {"B0", "B1", "B2"}},
        {"a blank before it", {" B1"}, {"B0", "B1", "B2"}},
        {"another accent", {"B\u00C1"}, {"BA", "BB"}},
        {"between the group's keys", {"B15"}, {"B1", "B2"}},
        {"below and above them", {"A9", "C1"}, {"B1", "B2"}},
        {"empty keys beside it", {"B1"}, {"", "  ", "B1"}},
        {"only empty keys", {"B1"}, {"", "  "}},
        {"in the second group", {"K055", "K0555"}, longa},
        {"two in each group", {"K002", "K049", "K051", "K060"}, longa},
    };
    // The look-up of one key, bound as the run binds its keys: the notes the
    // engine finds for it, whose key the run then compares with the listed
    // one.
    const std::unique_ptr<fb::Query> umaChave = dm.PreparaNotaEntJaTranspXml(1);
    bool achou = false, faltou = false;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AUD_ENT000_NOTAS");
        int codigo = 0;
        for (const QString& k : c.naAuditoria)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CHAVE_NFE) VALUES (%1, '%2')")
                    .arg(++codigo)
                    .arg(k));
        std::vector<NotaXmlListada> lista;
        int esperadas = 0;
        for (const QString& k : c.listadas) {
            NotaXmlListada n;
            n.ID = k;
            n.CODIGONFE = QString::number(lista.size() + 1);
            n.TPNF = QStringLiteral("1");
            n.EMIT_CNPJ = QLatin1String(kFornBa);
            n.DEST_CNPJ = QLatin1String(kOutroEstab);
            lista.push_back(n);
            umaChave->Params(0).value = k.trimmed().isEmpty() ? fb::Value() : fb::Value(k.trimmed());
            // The key the audit's note carries, as the run compares it.
            bool tem = false;
            for (umaChave->Open(); !umaChave->Eof(); umaChave->Next())
                tem = tem || umaChave->Fields(0).AsString().trimmed() == k.trimmed();
            umaChave->Close();
            if (tem) ++esperadas;
        }
        (esperadas > 0 ? achou : faltou) = true;
        TransfereXmlNotaEnt run(dm, *dmxmlfb2);
        const ResumoTransfXml r = run.Executa(lista);
        EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.jaTransferidas, esperadas);
        EXPECT_EQ(r.outrosEstab, int(lista.size()) - esperadas);
        EXPECT_EQ(r.notas, 0);
    }
    EXPECT_TRUE(achou && faltou) << "the cases hold keys found and keys not found";
}

// A list that leaves out a note of the store between its others: the group
// that holds the gap is read note by note, and each listed note gets its
// own items and no other; the note left out stays listed.
TEST_F(Casos, ANoteLeftOutOfTheListBetweenOthersLeavesEachItsOwnItems) {
    std::deque<QByteArray> codigos;  // the items' codes, alive while the notes are
    const std::vector<Nota> notas = NotasDeDoisItens(12, codigos);
    const QStringList c = Importa(notas);
    ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
    std::vector<NotaXmlListada> lista = LeNotasListadas(*ds->DataSet());
    dm.FechaQueryGenerico(ds);
    ASSERT_EQ(lista.size(), size_t(12));
    ASSERT_EQ(lista[3].CODIGONFE, c[3]);
    lista.erase(lista.begin() + 3);
    qint64 de = 0, ate = 0;
    ASSERT_FALSE(FaixaDeCodigos(lista, 0, 10, de, ate));
    TransfereXmlNotaEnt run(dm, *dmxmlfb2);
    const ResumoTransfXml r = run.Executa(lista);
    EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.notas, 11);
    EXPECT_EQ(r.itens, 22);
    QStringList esperados, achados;
    for (int n = 0; n < 12; ++n)
        if (n != 3) esperados << c[n] + "|A" + QString::number(n + 1) << c[n] + "|B" + QString::number(n + 1);
    for (const QString& l : Itens()) achados << l.section('|', 0, 1);
    EXPECT_EQ(achados, esperados);
    EXPECT_EQ(Listadas(), QStringList{c[3]});
}

// Keys come in blocks while another writer draws from the same generators
// between notes, over several commit groups and notes of different sizes:
// no row takes a key the other writer got, each item keeps its note and its
// place in it, and every generator ends at or above the keys written, so the
// next row drawn by a generator is free.
TEST_F(Casos, KeysDrawnInBlocksAreTheRunsOwnAndTheGeneratorsStayAboveThem) {
    const char* const tabelas[] = {"AUD_ENT000_NOTAS", "AUD_ENT001_ITENS", "AUD_11_CADPROD", "AUD_11_CADPRODTRIB",
                                   "AUD_12_VINC_PROD"};
    const int tamanhos[] = {1, 3, 2, 1, 4, 1, 2};
    // Codes repeat across a supplier's notes, so that later items find the
    // products earlier notes made.
    std::deque<QByteArray> codigos;
    std::vector<Nota> notas;
    for (int n = 0; n < int(std::size(tamanhos)); ++n) {
        std::vector<Item> itens;
        for (int i = 0; i < tamanhos[n]; ++i) {
            codigos.push_back("K" + QByteArray::number((n + i) % 4));
            itens.push_back(Arroz(codigos.back().constData()));
        }
        notas.push_back(Compra(n + 1, n % 2 ? kFornSp : kFornBa, "2024-03-05", std::move(itens)));
    }
    const QStringList c = Importa(notas);
    ASSERT_EQ(c.size(), qsizetype(notas.size()));

    ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
    const std::vector<NotaXmlListada> listadas = LeNotasListadas(*ds->DataSet());
    dm.FechaQueryGenerico(ds);
    TransfereXmlNotaEnt run(dm, *dmxmlfb2);
    run.NotasPorConfirmacao = 2;
    QMap<QString, QSet<QString>> alheias;  // table -> keys the other writer drew
    run.Progresso = [&](int, const ResumoTransfXml&) {
        for (const char* t : tabelas)
            alheias[t].insert(Linhas(QStringLiteral("SELECT GEN_ID( GEN_%1, 1 ) FROM RDB$DATABASE").arg(t)).value(0));
    };
    const ResumoTransfXml r = run.Executa(listadas);
    ASSERT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
    EXPECT_EQ(r.notas, int(notas.size()));
    EXPECT_GT(r.produtos, 0);

    for (const char* t : tabelas) {
        const QStringList chaves = Linhas(QStringLiteral("SELECT CODIGO FROM %1").arg(t));
        ASSERT_FALSE(chaves.isEmpty()) << t;
        qint64 maior = 0;
        for (const QString& k : chaves) {
            EXPECT_FALSE(alheias[t].contains(k)) << t << " key " << k.toStdString() << " was the other writer's";
            maior = std::max(maior, k.toLongLong());
        }
        const qint64 gerador =
            Linhas(QStringLiteral("SELECT GEN_ID( GEN_%1, 0 ) FROM RDB$DATABASE").arg(t)).value(0).toLongLong();
        EXPECT_GE(gerador, maior) << t;
    }
    QStringList esperados, achados;
    for (size_t n = 0; n < notas.size(); ++n)
        for (const Item& i : notas[n].itens) esperados << c[qsizetype(n)] + "|" + QLatin1String(i.cprod);
    for (const QString& l : Itens()) achados << l.section('|', 0, 1);
    EXPECT_EQ(achados, esperados);
    // Each item points at the product its link names.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_ENT001_ITENS I JOIN AUD_ENT000_NOTAS N ON N.CODIGO = I.CODIGONOTA "
                     "JOIN AUD_12_VINC_PROD V ON V.CNPJ = N.REMETENTE AND V.CNPJ_CODPROD = I.COD_NO_FORNEC "
                     "AND V.CODPROD = I.CODPRODSERV"),
              QStringList{QString::number(std::accumulate(std::begin(tamanhos), std::end(tamanhos), 0))});
}

TEST_F(Casos, AnotherEstablishmentsNoteIsCountedAndStaysListed) {
    const QStringList c = Importa({Compra(1, kFornBa, "2024-03-05", {Arroz()}, kOutroEstab),
                                   Compra(2, kFornBa, "2024-03-06", {Arroz()})});
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.outrosEstab, 1);
    EXPECT_EQ(r.notas, 1);
    EXPECT_EQ(Notas(), QStringList{c[1] + "|11222333000181|1"});
    EXPECT_TRUE(r.Linhas().contains("1 arquivos XMLs não peretencem a este estabelecimento"));
    EXPECT_FALSE(r.Linhas().join('\n').contains("tentativas")) << "no count line for a count of zero";
    EXPECT_EQ(Listadas(), QStringList{c[0]});
}

// ====================================================== the counterpart

// An entry the establishment issued itself (a return from a customer): the
// customer is the counterpart, registered, named as REMETENTE and keying the
// link; the item's CFOP stays as issued even where a conversion pair exists.
TEST_F(Casos, ASelfIssuedEntryIsTheEstablishmentsWithItsRecipientAsCounterpart) {
    Conversoes({{1202, 2202}});
    const QStringList c = Importa({{1, "0", kEstab, nullptr, "A PROPRIA LOJA", "PE", "RECIFE", kCliente, "2024-04-01",
                                    {Arroz("D1", "1202")}}});
    ASSERT_EQ(Listadas(), c);
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.outrosEstab, 0);
    EXPECT_EQ(r.notas, 1);
    EXPECT_EQ(r.emitentes, 1);
    EXPECT_EQ(Notas(), QStringList{c[0] + "|55666777000188|0"});
    EXPECT_EQ(Linhas("SELECT CODIGO, INSCRICAO, CNPJ, NOME, END_MUNICIPIO, END_UF FROM AUD_04_EMIT_DESTIN"),
              QStringList{"55666777000188|11111111|55666777000188|DESTINATARIO 55666777000188|RECIFE|PE"});
    EXPECT_EQ(Vinculos(), QStringList{"1|55666777000188|D1"});
    EXPECT_EQ(Itens(), QStringList{c[0] + "|D1|1|1|1202|1202"});
    EXPECT_EQ(r.itensSemCfop, 0);
}

// An emitter with a CPF only: registered once under its CPF, found again in
// its second note, whose item finds the product the first one made.
TEST_F(Casos, AnEmitterKnownByItsCpfIsRegisteredOnceForTwoNotes) {
    Conversoes({{6102, 2102}});
    const QStringList c = Importa({{1, "1", nullptr, "12345678909", "PRODUTOR RURAL", "BA", "SALVADOR", kEstab, "2024-03-05",
                                    {Arroz("R1")}},
                                   {2, "1", nullptr, "12345678909", "PRODUTOR RURAL", "BA", "SALVADOR", kEstab, "2024-03-20",
                                    {Arroz("R1")}}});
    const ResumoTransfXml r = Transfere();
    EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
    EXPECT_EQ(r.notas, 2);
    EXPECT_EQ(r.emitentes, 1);
    EXPECT_EQ(r.produtos, 1);
    EXPECT_EQ(Linhas("SELECT CODIGO, CNPJ, NOME FROM AUD_04_EMIT_DESTIN"), QStringList{"12345678909||PRODUTOR RURAL"});
    EXPECT_EQ(Notas(), (QStringList{c[0] + "|12345678909|1", c[1] + "|12345678909|1"}));
    EXPECT_EQ(Vinculos(), QStringList{"1|12345678909|R1"});
    EXPECT_EQ(Itens(), (QStringList{c[0] + "|R1|1|1|2102|6102", c[1] + "|R1|1|1|2102|6102"}));

    // A later note of the same producer, in a run of its own, finds the
    // register row by its key and the product by its link.
    const QStringList c3 = Importa({{3, "1", nullptr, "12345678909", "PRODUTOR RURAL", "BA", "SALVADOR", kEstab,
                                     "2024-04-02", {Arroz("R1")}}});
    const ResumoTransfXml r2 = Transfere();
    EXPECT_TRUE(r2.falhas.isEmpty()) << r2.Linhas().join('\n').toStdString();
    EXPECT_EQ(r2.notas, 1);
    EXPECT_EQ(r2.emitentes, 0);
    EXPECT_EQ(r2.produtos, 0);
    EXPECT_EQ(Conta("AUD_04_EMIT_DESTIN"), 1);
    EXPECT_EQ(Itens().value(2), c3[0] + "|R1|1|1|2102|6102");
}

// The note of an emitter the transfer registered by its CPF (register key,
// no CNPJ): the entry editor's item text import gives the new item that CPF
// as the emitter's CNPJ/CPF, as the transfer gave the note's own item.
TEST_F(Casos, TheItemTextImportOfANoteFromAnEmitterKnownByItsCpfImportsItsLines) {
    Importa({{1, "1", nullptr, "12345678909", "PRODUTOR RURAL", "BA", "SALVADOR", kEstab, "2024-03-05", {Arroz("R1")}}});
    const ResumoTransfXml r = Transfere();
    ASSERT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
    ASSERT_EQ(Linhas("SELECT CODIGO, CNPJ FROM AUD_04_EMIT_DESTIN"), QStringList{"12345678909|"});
    const QString nota = Linhas("SELECT CODIGO FROM AUD_ENT000_NOTAS").value(0);
    const QString produto = Linhas("SELECT CODPRODSERV FROM AUD_ENT001_ITENS").value(0);
    // The auditor confirms the entry date; the product's taxation row runs
    // from the exercise start, 01/01/2024.
    Sql("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '2024-03-10'");
    TFrEditaNotaEnt janela;
    janela.Label179->setText(nota);
    janela.Memo6->setPlainText(produto + QStringLiteral(",2,5.5,11"));
    dialogos.answerYes();
    janela.Button70->click();
    QStringList erros;
    for (const auto& m : dialogos.shown())
        if (m.kind == ui::ScriptedDialogs::Kind::Message && m.icon == ui::Dialogs::Icon::Error) erros << m.text;
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(dialogos.questions().size(), 1);
    // The transferred item first, then the imported line as item 2.
    EXPECT_EQ(Linhas("SELECT NUMORDEMITEM, EMIT_CNPJ_CPF, CODPRODSERV, QUANTIDADE, VALORUNITPROD, VALORPRODUTO "
                     "FROM AUD_ENT001_ITENS WHERE CODIGONOTA = " + nota + " AND NUMORDEMITEM = '2'"),
              QStringList{"2|12345678909|" + produto + "|2|5,5|11"});
    EXPECT_EQ(Conta("AUD_ENT001_ITENS"), 2);
}

// ============================================== products, taxation and links

// A new supplier product makes its taxation row from the exercise start
// (01/01/2024); the same code in a note emitted before the start finds no
// row in force (code 0, counted), in a note emitted after it finds that row.
TEST_F(Casos, TheTaxationCodeOfAKnownProductIsTheRowInForceOnTheEmissionDate) {
    Geralbrevanton::ParametrosEmp.AdicionaItem(QStringLiteral("3"), QStringLiteral("ALIQ_PADRAO_PROD_XML"),
                                               QStringLiteral("17,5"));
    const QStringList c = Importa({Compra(1, kFornBa, "2024-02-10", {Arroz("P9")}),
                                   Compra(2, kFornBa, "2023-12-20", {Arroz("P9")}),
                                   Compra(3, kFornBa, "2024-03-01", {Arroz("P9")})});
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.notas, 3);
    EXPECT_EQ(r.produtos, 1);
    EXPECT_EQ(r.itensSemTrib, 1);
    EXPECT_EQ(Tributacoes(), QStringList{"1|1|01/01/2024||17,5"});
    const QStringList itens = Itens();
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[0].section('|', 0, 3), c[0] + "|P9|1|1") << "the new row's code";
    EXPECT_EQ(itens[1].section('|', 0, 3), c[1] + "|P9|1|0") << "emitted before the start";
    EXPECT_EQ(itens[2].section('|', 0, 3), c[2] + "|P9|1|1") << "emitted after the start";
}

// An exercise without a start date: the new taxation row has no start
// either, so it is in force on no date; the item that made it carries its
// code, a later item of the same product finds none (0, counted).
TEST_F(Casos, WithoutAnExerciseStartTheNewTaxationRowIsInForceOnNoDate) {
    servico.Exerc.DATAINICIO.clear();
    const QStringList c = Importa({Compra(1, kFornBa, "2024-02-10", {Arroz("P9")}),
                                   Compra(2, kFornBa, "2024-03-01", {Arroz("P9")})});
    const ResumoTransfXml r = Transfere();
    EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
    EXPECT_EQ(Tributacoes(), QStringList{"1|1|||18"});
    const QStringList itens = Itens();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].section('|', 0, 3), c[0] + "|P9|1|1");
    EXPECT_EQ(itens[1].section('|', 0, 3), c[1] + "|P9|1|0");
    EXPECT_EQ(r.itensSemTrib, 1);
}

// A product the audit already holds, with taxation rows of its own that
// overlap: each item takes the row in force on its note's emission date, of
// those the one that started last and, started together, the highest code;
// a row without a start is in force on no date. Two notes on one date and
// notes on dates in and out of every row.
TEST_F(Casos, AKnownProductsItemsTakeTheRowInForceOnEachEmissionDate) {
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (77, 'ARROZ DA CASA')");
    Sql("SET GENERATOR GEN_AUD_11_CADPROD TO 100");
    Sql("SET GENERATOR GEN_AUD_12_VINC_PROD TO 100");
    Sql("SET GENERATOR GEN_AUD_11_CADPRODTRIB TO 100");
    Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (1, 77, 11222333000181, 'P1')");
    const char* const linhas[] = {
        "(10, 77, '2020-01-01', NULL)",       "(13, 77, '2023-01-01', '2023-12-31')",
        "(11, 77, '2024-02-01', '2024-02-29')", "(12, 77, '2024-02-01', NULL)",
        "(14, 77, NULL, NULL)",               "(15, 77, '2024-05-01', '2024-05-31')"};
    for (const char* l : linhas)
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG) VALUES %1")
                .arg(QLatin1String(l)));
    const struct {
        const char* emissao;
        const char* codigo;
    } casos[] = {{"2019-05-01", "0"},  {"2023-06-01", "13"}, {"2024-01-15", "10"}, {"2024-02-10", "12"},
                 {"2024-02-10", "12"}, {"2024-05-31", "15"}, {"2024-06-01", "12"}};
    std::vector<Nota> notas;
    int numero = 1;
    for (const auto& caso : casos) notas.push_back(Compra(numero++, kFornBa, caso.emissao, {Arroz("P1")}));
    const QStringList c = Importa(notas);
    const ResumoTransfXml r = Transfere();
    EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
    EXPECT_EQ(r.produtos, 0);
    EXPECT_EQ(r.itensSemTrib, 1);
    const QStringList itens = Itens();
    ASSERT_EQ(itens.size(), qsizetype(std::size(casos)));
    for (size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(itens[qsizetype(i)].section('|', 0, 3), c[qsizetype(i)] + "|P1|77|" + casos[i].codigo)
            << "emitted " << casos[i].emissao;
        // The same row the audit's reading of one date gives.
        const QString data = QDate::fromString(QLatin1String(casos[i].emissao), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(QString::number(dm.PegaDadosTribProduto(QStringLiteral("77"), data).CODIGO), QLatin1String(casos[i].codigo))
            << "emitted " << casos[i].emissao;
    }
}

TEST_F(Casos, TheSameCodeFromTwoSuppliersMakesTwoProductsAndTwoLinks) {
    Importa({Compra(1, kFornBa, "2024-03-05", {Arroz("X1")}), Compra(2, kFornSp, "2024-03-06", {Arroz("X1")})});
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.produtos, 2);
    EXPECT_EQ(r.vinculos, 2);
    EXPECT_EQ(r.emitentes, 2);
    EXPECT_EQ(Vinculos(), (QStringList{"1|11222333000181|X1", "2|44555666000199|X1"}));
    EXPECT_EQ(Linhas("SELECT CODPRODSERV FROM AUD_ENT001_ITENS ORDER BY CODIGO"), (QStringList{"1", "2"}));
}

// Links the audit already holds are found whatever note first asks for
// the supplier: a code stored with blanks at its end is the same code, the
// same code of another supplier is not its link, and a code the supplier
// has no link for makes its product and link, found by the next note.
TEST_F(Casos, TheLinksAlreadyInTheAuditAreFoundBySupplierAndCode) {
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (77, 'ARROZ DA CASA')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (78, 'ARROZ INTEGRAL')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (79, 'ARROZ PAULISTA')");
    Sql("SET GENERATOR GEN_AUD_11_CADPROD TO 100");
    Sql("SET GENERATOR GEN_AUD_12_VINC_PROD TO 100");
    Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (1, 77, 11222333000181, 'P1')");
    Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (2, 78, 11222333000181, 'P2  ')");
    Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (3, 79, 44555666000199, 'P3')");
    const QStringList c = Importa({Compra(1, kFornSp, "2024-03-04", {Arroz("P9")}),
                                   Compra(2, kFornBa, "2024-03-05", {Arroz("P1"), Arroz("P2"), Arroz("P3")}),
                                   Compra(3, kFornBa, "2024-03-06", {Arroz("P3"), Arroz("P1")})});
    const ResumoTransfXml r = Transfere();
    EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
    EXPECT_EQ(r.produtos, 2) << "P9 of SP and P3 of BA";
    EXPECT_EQ(Linhas("SELECT N.CODIGONFE, I.COD_NO_FORNEC, I.CODPRODSERV FROM AUD_ENT001_ITENS I "
                     "JOIN AUD_ENT000_NOTAS N ON N.CODIGO = I.CODIGONOTA ORDER BY I.CODIGO"),
              (QStringList{c[0] + "|P9|101", c[1] + "|P1|77", c[1] + "|P2|78", c[1] + "|P3|102", c[2] + "|P3|102",
                           c[2] + "|P1|77"}));
    EXPECT_EQ(Vinculos(), (QStringList{"77|11222333000181|P1", "78|11222333000181|P2  ", "79|44555666000199|P3",
                                       "101|44555666000199|P9", "102|11222333000181|P3"}));
}

TEST_F(Casos, AnItemWhoseCfopHasNoPairIsWrittenWithoutCfopAndCounted) {
    Conversoes({{6102, 2102}});
    const QStringList c = Importa({Compra(1, kFornBa, "2024-03-05", {Arroz("P1", "6102"), Arroz("P2", "6949")})});
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.itensSemCfop, 1);
    EXPECT_EQ(Itens(), (QStringList{c[0] + "|P1|1|1|2102|6102", c[0] + "|P2|2|2||6949"}));
}

// A description of 120 characters (the longest an NF-e holds) fits the
// product register whole; the item's copy of the supplier's description
// keeps its first 100, the width of its column.
TEST_F(Casos, ALongDescriptionIsKeptWholeInTheProductAndCutInTheItem) {
    const QByteArray longa = QByteArray("ARROZ ") + QByteArray(114, 'X');
    Item i = Arroz("L1");
    i.xprod = longa.constData();
    Importa({Compra(1, kFornBa, "2024-03-05", {i})});
    const ResumoTransfXml r = Transfere();
    EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
    EXPECT_EQ(Linhas("SELECT DESCRICAO FROM AUD_11_CADPROD"), QStringList{QString::fromLatin1(longa)});
    EXPECT_EQ(Linhas("SELECT DESCRICAO_FORN FROM AUD_ENT001_ITENS"), QStringList{QString::fromLatin1(longa.left(100))});
}

// A unit wider than the register's column only by blanks at its end (the
// store keeps 100 characters, the register 50) is cut to the column, and the
// note is written; a unit with more than blanks past it is refused.
TEST_F(Casos, AUnitPastItsColumnOnlyByBlanksIsCutToIt) {
    const QStringList c = Importa({Compra(1, kFornBa, "2024-03-05", {Arroz("U1")}),
                                   Compra(2, kFornBa, "2024-03-05", {Arroz("U2")})});
    const QString blancos(60, QLatin1Char(' '));
    Sql(QStringLiteral("UPDATE X111_PROD SET UCOM = 'UN%1' WHERE CODIGONFE = %2").arg(blancos, c[0]));
    Sql(QStringLiteral("UPDATE X111_PROD SET UCOM = 'UN%1X' WHERE CODIGONFE = %2").arg(blancos, c[1]));
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.notas, 1) << r.Linhas().join('\n').toStdString();
    ASSERT_EQ(r.falhas.size(), 1);
    EXPECT_EQ(r.falhas[0].first, c[1]);
    EXPECT_EQ(Linhas("SELECT UNIDADE || '|' || CHAR_LENGTH(UNIDADE) FROM AUD_11_CADPROD"),
              QStringList{QStringLiteral("UN") + QString(48, QLatin1Char(' ')) + QStringLiteral("|50")});
}

// ================================================ failures and interruption

// The second item of the second note is refused by the database: that note
// leaves nothing behind (no supplier, product, taxation row, link, header or
// first item), stays listed and is named; the notes around it are written.
TEST_F(Casos, ANoteWhoseSecondItemFailsLeavesNothingAndStaysListed) {
    Sql("CREATE EXCEPTION E_TESTE 'falha colocada pelo teste'");
    Sql("CREATE TRIGGER T_TESTE FOR AUD_ENT001_ITENS ACTIVE BEFORE INSERT POSITION 0 AS "
        "BEGIN IF (NEW.COD_NO_FORNEC = 'RUIM') THEN EXCEPTION E_TESTE; END");
    const QStringList c = Importa({Compra(1, kFornBa, "2024-03-05", {Arroz("A1")}),
                                   Compra(2, kFornSp, "2024-03-06", {Arroz("B1"), Arroz("RUIM")}),
                                   Compra(3, kFornBa, "2024-03-07", {Arroz("A2")})});
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.notas, 2);
    EXPECT_EQ(r.itens, 2);
    EXPECT_EQ(r.emitentes, 1) << "the SP supplier was rolled back with its note";
    EXPECT_EQ(r.produtos, 2);
    ASSERT_EQ(r.falhas.size(), 1);
    EXPECT_EQ(r.falhas[0].first, c[1]);
    EXPECT_TRUE(r.falhas[0].second.contains("falha colocada pelo teste")) << r.falhas[0].second.toStdString();
    EXPECT_TRUE(r.Linhas().contains("  CODIGONFE " + c[1] + ": " + r.falhas[0].second));
    EXPECT_EQ(Notas(), (QStringList{c[0] + "|11222333000181|1", c[2] + "|11222333000181|1"}));
    EXPECT_EQ(Linhas("SELECT COD_NO_FORNEC FROM AUD_ENT001_ITENS ORDER BY CODIGO"), (QStringList{"A1", "A2"}));
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD_04_EMIT_DESTIN"), QStringList{"11222333000181"});
    EXPECT_EQ(Linhas("SELECT CNPJ_CODPROD FROM AUD_12_VINC_PROD ORDER BY CODIGO"), (QStringList{"A1", "A2"}));
    EXPECT_EQ(Conta("AUD_11_CADPROD"), 2);
    EXPECT_EQ(Conta("AUD_11_CADPRODTRIB"), 2);
    EXPECT_EQ(Listadas(), QStringList{c[1]});
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // Mended, the note goes over on the next run.
    Sql("DROP TRIGGER T_TESTE");
    const ResumoTransfXml outra = Transfere();
    EXPECT_EQ(outra.notas, 1);
    EXPECT_TRUE(outra.falhas.isEmpty());
    EXPECT_TRUE(Listadas().isEmpty());
}

TEST_F(Casos, AnEmptyListWritesNothing) {
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.processadas, 0);
    EXPECT_EQ(r.notas, 0);
    EXPECT_FALSE(r.interrompida);
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS"), 0);
    EXPECT_FALSE(r.Linhas().join('\n').contains("XMLs")) << "no count line";
}

TEST_F(Casos, ARunInterruptedAfterTheSecondOfFiveNotesKeepsTwoWholeNotes) {
    std::vector<Nota> notas;
    for (int n = 1; n <= 5; ++n) notas.push_back(Compra(n, kFornBa, "2024-03-05", {Arroz("P1"), Arroz("P2")}));
    const QStringList c = Importa(notas);
    const ResumoTransfXml r = Transfere([](const ResumoTransfXml& atual) { return atual.processadas == 2; });
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.processadas, 2);
    EXPECT_EQ(r.notas, 2);
    EXPECT_EQ(r.itens, 4);
    EXPECT_EQ(Linhas("SELECT CODIGONFE FROM AUD_ENT000_NOTAS ORDER BY CODIGO"), c.mid(0, 2));
    EXPECT_EQ(Listadas(), c.mid(2));
    // Committed when the run returns: another connection sees both notes.
    fb::Database outra;
    fb::ConnectParams p;
    p.databaseName = pasta.file(QStringLiteral("AUD.GDB"));
    p.password = QStringLiteral("masterkey");
    outra.setParams(p);
    outra.Open();
    {
        fb::Query q(outra);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM AUD_ENT000_NOTAS"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), 2);
    }
    outra.DefaultTransaction().Commit();
    outra.Close();
    EXPECT_TRUE(r.Linhas().value(0).startsWith("transferência interrompida")) << r.Linhas().value(0).toStdString();
}

// ====================================================== values and readings

namespace {

// A number text as a plain decimal: no leading zeros, no trailing decimal
// zeros, no point without decimals, "0" for any zero.
QString Normal(QString t) {
    bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo) t.remove(0, 1);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    while (t.size() > 1 && t.startsWith(QLatin1Char('0')) && t.at(1) != QLatin1Char('.')) t.remove(0, 1);
    if (t.isEmpty() || t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    if (t == QLatin1String("0")) negativo = false;
    return negativo ? QLatin1Char('-') + t : t;
}

}  // namespace

// A group of notes is read by a range of codes only when the range holds
// the group's notes and no other: every number between its first and last
// code is a code of the group, in any order, and each code is plain digits,
// the number the list's own reading binds; anything else is read note by
// note.
TEST(FaixaDeCodigos, IsTakenOnlyWhenTheRangeHoldsTheGroupsNotesAndNoOther) {
    struct Caso {
        std::vector<const char*> codigos;
        size_t inicio;
        int quantas;
        bool faixa;
        qint64 de, ate;
    };
    const Caso casos[] = {
        {{"5", "6", "7", "8"}, 0, 4, true, 5, 8},
        {{"8", "6", "5", "7"}, 0, 4, true, 5, 8},           // in any order
        {{"5", "6", "8", "9"}, 0, 4, false, 0, 0},          // 7 is no note of the group
        {{"5", "6", "6", "7"}, 0, 4, true, 5, 7},           // a code twice
        {{"1", "2", "3", "10", "11"}, 3, 10, true, 10, 11}, // the group from 3, cut by the list's end
        {{"1", "2", "3", "10", "11"}, 0, 4, false, 0, 0},   // the group up to 10 skips 4 to 9
        {{"7"}, 0, 10, true, 7, 7},
        {{" 12", "13 "}, 0, 2, true, 12, 13},               // blanks around, as the list's reading trims them
        {{"012", "13"}, 0, 2, true, 12, 13},
        {{"12", "+13"}, 0, 2, false, 0, 0},
        {{"12", "13,0"}, 0, 2, false, 0, 0},
        {{"12", ""}, 0, 2, false, 0, 0},
        {{"12", "-13"}, 0, 2, false, 0, 0},
        {{"1234567890123456789", "1234567890123456790"}, 0, 2, false, 0, 0},
        {{"5", "6"}, 2, 10, false, 0, 0},                   // past the list's end: no note
    };
    for (const Caso& k : casos) {
        std::vector<NotaXmlListada> notas;
        QStringList nomes;
        for (const char* c : k.codigos) {
            NotaXmlListada n;
            n.CODIGONFE = QString::fromLatin1(c);
            notas.push_back(n);
            nomes << n.CODIGONFE;
        }
        qint64 de = 0, ate = 0;
        const bool faixa = FaixaDeCodigos(notas, k.inicio, k.quantas, de, ate);
        EXPECT_EQ(faixa, k.faixa) << nomes.join(QLatin1Char('|')).toStdString() << " from " << k.inicio;
        if (faixa && k.faixa) {
            EXPECT_EQ(de, k.de) << nomes.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(ate, k.ate) << nomes.join(QLatin1Char('|')).toStdString();
        }
    }
}

// Every text a list or the store can give: plain amounts (the short road)
// and texts the literal routine reads its own way (a point is no decimal
// separator, blanks and signs around the digits); both roads give the same
// number, and the same refusal.
TEST(NumeroDaTransferencia, GivesTheNumberOfTheLiteralRoutineForEveryText) {
    const char* const casos[] = {
        "0",     "12",          "12,5",    "-12,50",   "1.234",      "1.234,56", "-1.234",  "0,001", ",5",
        "-,5",   "5,",          "007",     " 12 ",     "+5",         "5-",       "--5",     "-",    ",",
        "abc",   "12-34",       "1 234,5", "11.222.333/0001-81", "123456789012345678", "1234567890123456789",
        "-0",    "-0,00",       "1e3",
    };
    for (const char* c : casos) {
        const QString texto = QString::fromUtf8(c);
        const QString literal = Rotinasgerais::TrataNumeroFirebird(texto);
        const fb::Value v = NumeroDaTransferencia(texto);
        EXPECT_EQ(Normal(v.toString().replace(QLatin1Char(','), QLatin1Char('.'))), Normal(literal)) << c;
    }
    for (const char* c : {"", "   "}) EXPECT_TRUE(NumeroDaTransferencia(QString::fromUtf8(c)).isNull()) << '"' << c << '"';
    for (const char* c : {"1,2,3", "-1,,5"}) {
        EXPECT_ANY_THROW(Rotinasgerais::TrataNumeroFirebird(QString::fromUtf8(c))) << c;
        EXPECT_ANY_THROW(NumeroDaTransferencia(QString::fromUtf8(c))) << c;
    }
}

// The items of the notes after the first group are read ahead on a
// connection of the run's own. Here that connection fails every group it
// reads (the item view refuses any session but the run's), while the run's
// own connection reads them: each group is read again by the run, and every
// note keeps every item.
TEST_F(Casos, AGroupTheReadingConnectionFailsIsReadAgainByTheRunWithEveryItem) {
    std::deque<QByteArray> codigos;  // the items' codes, alive while the notes are
    const std::vector<Nota> notas = NotasDeDoisItens(25, codigos);
    const QStringList c = Importa(notas);
    // The view as it was, under another name, and the view itself over it
    // with its note code readable only where the session says so.
    const QString fonte = Linhas("SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'VIEW_TABPRODS'").value(0);
    ASSERT_FALSE(fonte.isEmpty());
    const QStringList colunas = Linhas("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                       "WHERE RDB$RELATION_NAME = 'VIEW_TABPRODS' ORDER BY RDB$FIELD_POSITION");
    Sql(QStringLiteral("CREATE VIEW VIEW_TABPRODS_ANTES (%1) AS %2").arg(colunas.join(QLatin1Char(',')), fonte));
    QStringList lidas;
    for (const QString& col : colunas)
        lidas << (col == QLatin1String("CODIGONFE")
                      ? QStringLiteral("CAST( IIF( RDB$GET_CONTEXT('USER_SESSION', 'LEITURA_DA_EXECUCAO') IS NULL, 'x', "
                                       "CODIGONFE ) AS INTEGER )")
                      : col);
    Sql(QStringLiteral("CREATE OR ALTER VIEW VIEW_TABPRODS (%1) AS SELECT %2 FROM VIEW_TABPRODS_ANTES")
            .arg(colunas.join(QLatin1Char(',')), lidas.join(QLatin1Char(','))));
    ASSERT_EQ(Linhas("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LEITURA_DA_EXECUCAO', '1') FROM RDB$DATABASE").size(), 1);
    ASSERT_EQ(Linhas("SELECT COUNT(*) FROM VIEW_TABPRODS WHERE CODIGONFE > 0"), QStringList{"50"});
    {
        // Another connection cannot read the view.
        fb::Database outra;
        outra.setParams(aud.params());
        outra.Open();
        outra.DefaultTransaction().StartTransaction();
        fb::Query q(outra, &outra.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM VIEW_TABPRODS WHERE CODIGONFE > 0"));
        EXPECT_ANY_THROW(q.Open());
        q.Close();
        outra.DefaultTransaction().Rollback();
        outra.Close();
    }
    const ResumoTransfXml r = Transfere();
    EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.notas, 25);
    EXPECT_EQ(r.itens, 50);
    QStringList esperados, achados;
    for (int n = 0; n < 25; ++n)
        esperados << c[n] + "|A" + QString::number(n + 1) << c[n] + "|B" + QString::number(n + 1);
    for (const QString& l : Itens()) achados << l.section('|', 0, 1);
    EXPECT_EQ(achados, esperados);
    EXPECT_TRUE(Listadas().isEmpty());
}
