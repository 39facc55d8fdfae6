// The lists of imported notes still to transfer, the items of an imported
// note, and the audit entry and output notes with their items, through the
// audit query module on a new audit file holding the NF-e XML store.

#include "AuditoriaTeste.h"

#include "db/audit/RegistroObjetosAud.h"

#include <QFile>

namespace {

// Matches the 14-digit CNPJ written in the notes table, so a list asked for this value sees the
// notes from the establishment's side.
const QString kEstab = QStringLiteral("12345678000195");
const QString kOutro = QStringLiteral("99888777000166");

// One imported note: its code, TPNF, the emitter's CNPJ (null: a CPF
// emitter; "-": no emitter row at all), the recipient's CNPJ, the emission
// date, the protocol status and whether an accepted cancellation exists.
struct NotaXml {
    int codigo;
    // Read together with the issuer. "1" from another party is an entry and "1" from the
    // establishment an output. "0" from the establishment is an entry, and "0" from another party
    // is an output when the establishment is the recipient (note 4) and nothing when it goes to a
    // third (note 5).
    const char* tpnf;
    // Null, "-" and "" are three different states of the store: a row with a CPF and no CNPJ, no
    // row, and a row whose CNPJ is blank text. Notes 6, 14 and 15 expect the same result from
    // them: an entry.
    const char* emitente;
    const char* destinatario;
    const char* emissao;
    // A null pointer becomes SQL NULL, which the lists report as SEM PROTOCOLO, not as an unknown
    // status.
    const char* protocolo;
    // Independent of the status: note 7 keeps protocol 100 and is still out of the transferable
    // lists because of its event.
    bool cancelada;
};

// Notes of the store, each with why it is there:
const NotaXml kNotas[] = {
    {1, "1", "99888777000166", "12345678000195", "2024-03-10", "100", false},  // a purchase: entry
    {2, "0", "12345678000195", "99888777000166", "2024-03-11", "100", false},  // issued by the establishment: entry
    {3, "1", "12345678000195", "99888777000166", "2024-03-12", "100", false},  // a sale: output
    {4, "0", "99888777000166", "12345678000195", "2024-03-13", "150", false},  // another's entry note to us: output
    {5, "0", "99888777000166", "55444333000122", "2024-03-14", "100", false},  // another's note to a third: neither
    {6, "1", nullptr, "12345678000195", "2024-03-15", "100", false},           // a CPF emitter: entry
    {7, "1", "99888777000166", "12345678000195", "2024-03-16", "100", true},   // cancelled: neither
    {8, "1", "99888777000166", "12345678000195", "2024-03-17", "302", false},  // denied: neither
    {9, "1", "12345678000195  ", "99888777000166", "2024-03-18", "100", false},  // trailing blanks: output
    {10, "2", "99888777000166", "12345678000195", "2024-03-19", "100", false},  // unknown TPNF: neither
    {11, "1", "99888777000166", "12345678000195", "2023-12-30", nullptr, false},  // no protocol, other year: neither
    {12, "1", "99888777000166", "12345678000195", "2024-03-20", "100", false},  // already an audit entry note
    {13, "1", "12345678000195", "99888777000166", "2024-03-21", "100", false},  // already an audit output note
    {14, "1", "-", "12345678000195", "2024-03-22", "100", false},              // no emitter row: entry
    {15, "1", "", "12345678000195", "2024-03-23", "100", false},               // empty emitter CNPJ: entry
    {16, "1", "12345678000195", "99888777000166", "2024-03-24", "135", true},  // a cancelled sale: neither
    {17, "1", "99888777000166", "12345678000195", "2024-03-25", "217", false},  // a status that authorises nothing
    {18, "1", "99888777000166", "55444333000122", "2024-03-26", "302", false},  // denied, to a third party
    {19, "0", "12345678000195", "99888777000166", "2024-03-27", nullptr, false},  // our own entry without protocol
    // The establishment whose CNPJ has 13 digits (02345678000195):
    {20, "0", "99888777000166", "02345678000195", "2024-04-01", "100", false},
    {21, "1", "02345678000195", "99888777000166", "2024-04-02", "100", false},
    {22, "0", "02345678000195", "99888777000166", "2024-04-03", "100", false},
};

// Builds a 44-character key: "3524" followed by the code padded with zeros to 40 digits. Code 7
// gives "3524", 39 zeros and "7", so distinct codes get distinct keys.
QString Chave(int codigo) { return QStringLiteral("3524%1").arg(codigo, 40, 10, QLatin1Char('0')); }

// The tests fill the store themselves: Notas() inserts the whole table and marks two notes as
// already in the audit, Nota() inserts a single row for tests that need exact column values.
class Transferencia : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // The same test, on an audit file that also holds the store.
        PassaAuditoriaComXml();
    }
    // Spreads one table row over the store's tables. They share CODIGONFE, except the cancellation
    // event, which refers to the note by its key.
    void Nota(const NotaXml& n) {
        const QString c = QString::number(n.codigo);
        // ID holds the key behind the prefix "NFe", while the event below holds the bare key. Both
        // must come from Chave() with the same code, or the cancellation no longer belongs to the
        // note.
        Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, TPNF, DEMI, NNF) VALUES (%1, 7, 'NFe%2', '%3', "
                           "'%4', '%1')")
                .arg(c, Chave(n.codigo), QLatin1String(n.tpnf), QLatin1String(n.emissao)));
        // The null test has to come first: a null pointer is not equal to "-" either, so it would
        // otherwise fall into the second branch and be stored as an empty CNPJ instead of a CPF.
        if (!n.emitente)
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CPF) VALUES (%1, '12345678909')").arg(c));
        else if (QLatin1String(n.emitente) != QLatin1String("-"))
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (%1, '%2', 'EMITENTE %1')")
                    .arg(c, QLatin1String(n.emitente)));
        Sql(QStringLiteral("INSERT INTO X014_DEST (CODIGONFE, CNPJ) VALUES (%1, '%2')").arg(c, QLatin1String(n.destinatario)));
        // The total is the code followed by .5, so a value read back tells which note it came
        // from: note 1 is worth 1.5 and is read as "1,5".
        Sql(QStringLiteral("INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (%1, %1.5)").arg(c));
        // The quotes are added here and not in the statement, so that a missing protocol is stored
        // as NULL and not as the text 'NULL'.
        Sql(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, CSTAT_PROT) VALUES (%1, 7, %2)")
                .arg(c, n.protocolo ? QStringLiteral("'%1'").arg(QLatin1String(n.protocolo)) : QStringLiteral("NULL")));
        // The event carries its own status 135, separate from the protocol status of the note,
        // which stays as the table gives it.
        if (n.cancelada)
            Sql(QStringLiteral("INSERT INTO X380_EVENTOS (CODIGO, CHAVENFE, TPEVENTO, CSTAT) VALUES (%1, '%2', '110111', '135')")
                    .arg(c, Chave(n.codigo)));
    }
    // Inserts the store notes first and then the two audit notes that refer to 12 and 13. Tests
    // that delete audit notes rely on their codes, 500 for the entry and 600 for the output.
    void Notas() {
        for (const NotaXml& n : kNotas) Nota(n);
        // 12 became an audit entry note that later got another key and
        // establishment; 13 an audit output note.
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGONFE, CHAVE_NFE, CODIGOESTAB) VALUES (500, 12, 'OUTRA', 99)");
        // An output note refers to its imported note through IMPXML_CODIGONFE, where an entry note
        // uses CODIGONFE. Establishment 99 shows that the link alone keeps 13 out of the outputs.
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, IMPXML_CODIGONFE, CODIGOESTAB) VALUES (600, 13, 99)");
    }
};

// The same notes change sides with the CNPJ asked for. For 02345678000195, note 3 is another
// party's sale and so an entry, and 13 is an entry too, because its audit note is an output one.
// Note 12 stays out, as an audit entry note already refers to it.
TEST_F(Transferencia, ImportedNotesStillToTransferSeenFromTheEstablishment) {
    Notas();
    struct Caso {
        const char* nome;
        bool entradas;
        QString cnpj;
        const char* ano;
        // Compared in the order the list returns, without sorting, so a change in the default
        // order of the statement fails here as well.
        QStringList codigos;
    } casos[] = {
        // 21 is another party's sale, whoever receives it.
        {"entries", true, kEstab, "", {"1", "2", "6", "14", "15", "21"}},
        {"entries of 2024", true, kEstab, "2024", {"1", "2", "6", "14", "15", "21"}},
        {"entries of 2023", true, kEstab, "2023", {}},
        {"outputs", false, kEstab, "", {"3", "4", "9"}},
        {"outputs of 2023", false, kEstab, "2023", {}},
        // 13 digits: compared with one leading zero.
        {"entries, 13 digits", true, QStringLiteral("2345678000195"), "", {"1", "3", "6", "9", "13", "14", "15", "22"}},
        {"outputs, 13 digits", false, QStringLiteral("2345678000195"), "2024", {"20", "21"}},
    };
    for (const Caso& c : casos) {
        // An empty year means no year filter. The last argument, the order, is left empty to get
        // the default one.
        ui::DataSource* ds = c.entradas ? dm.AuditCsXmlEntNaoTranf2(c.cnpj, QLatin1String(c.ano), QString())
                                        : dm.AuditCsXmlSaiNaoTranf(c.cnpj, QLatin1String(c.ano), QString());
        EXPECT_EQ(Le(ds, {"CODIGONFE"}), c.codigos) << c.nome;
    }
    // Successful lists must report nothing, and after the reads no query of the pool may remain
    // busy.
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A cancellation outranks the protocol: 7 has status 100 and 16 has 135, yet both read CANCELADA.
// Without one, 302 gives DENEGADA, no status SEM PROTOCOLO and 217 NAO AUTORIZADA. The recipient
// counts here, which keeps 18 out, whereas the transferable entries take 21 whoever receives it.
// Note 10, authorised but of unknown TPNF, is in neither kind of list.
TEST_F(Transferencia, NotesNotAuthorisedAreListedApartWithTheirSituation) {
    Notas();
    struct Caso {
        const char* nome;
        bool entradas;
        // The year is that of the emission date: 11 was issued on 30/12/2023 and drops out of the
        // 2024 entries.
        const char* ano;
        QStringList linhas;  // CODIGONFE|SITUACAO
    } casos[] = {
        // Another issuer's notes to the establishment, and its own entry;
        // 18 goes to a third party and 12 is in the audit already.
        {"entries", true, "", {"7|CANCELADA", "8|DENEGADA", "11|SEM PROTOCOLO", "17|NAO AUTORIZADA", "19|SEM PROTOCOLO"}},
        {"entries of 2024", true, "2024", {"7|CANCELADA", "8|DENEGADA", "17|NAO AUTORIZADA", "19|SEM PROTOCOLO"}},
        {"outputs", false, "", {"16|CANCELADA"}},
        {"outputs of 2023", false, "2023", {}},
    };
    for (const Caso& c : casos) {
        ui::DataSource* ds = c.entradas ? dm.AuditCsXmlEntNaoAutorizadas(kEstab, QLatin1String(c.ano), QString())
                                        : dm.AuditCsXmlSaiNaoAutorizadas(kEstab, QLatin1String(c.ano), QString());
        EXPECT_EQ(Le(ds, {"CODIGONFE", "SITUACAO"}), c.linhas) << c.nome;
    }
    // An empty CNPJ is refused with an error and does not give an empty list. Just the end of the
    // message is compared, not the prefixes before it.
    const QString vazio = Erro([&] { dm.AuditCsXmlEntNaoAutorizadas(QString(), QString(), QString()); });
    EXPECT_TRUE(vazio.endsWith(QStringLiteral("parametro cnpj está vazio"))) << vazio.toStdString();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Both CNPJs must be readable under two column names each. CHAVE_NFE, CODIGO and CODIGOESTAB must
// exist as fields but be empty: they are the three blanks between the recipient and the date, even
// though the store does hold a key for the note.
TEST_F(Transferencia, TheEntryListCarriesBothCnpjsTwiceAndNoAuditColumns) {
    Nota(kNotas[0]);
    ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(kEstab, QString(), QString());
    EXPECT_EQ(Le(ds, {"CODIGONFE", "CNPJ_DO_EMIT", "EMIT_CNPJ", "CNPJ_DO_DEST", "DEST_CNPJ", "CHAVE_NFE", "CODIGO",
                      "CODIGOESTAB", "DEMI", "TOT_VNF", "EMIT_XNOME"}),
              QStringList{"1|99888777000166|99888777000166|12345678000195|12345678000195||||10/03/2024|1,5|EMITENTE 1"});
}

TEST_F(Transferencia, AnImportedNoteReturnsWhenItsAuditNoteIsDeleted) {
    Notas();
    // Runs the list again at each call, so each comparison sees the audit as it stands after the
    // preceding DELETE. With DEMI DESC the newest emission comes first: 21, of 2 April, before 15,
    // of 23 March.
    auto lista = [&] { return Le(dm.AuditCsXmlEntNaoTranf2(kEstab, QStringLiteral("2024"), QStringLiteral("DEMI DESC")), {"CODIGONFE"}); };
    EXPECT_EQ(lista(), (QStringList{"21", "15", "14", "6", "2", "1"}));
    // Audit note 500 has another key and establishment than imported note 12, but its CODIGONFE
    // was what held 12 back. Once it is gone, 12 returns to its place by date.
    Sql("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 500");
    EXPECT_EQ(lista(), (QStringList{"21", "15", "14", "12", "6", "2", "1"}));
    // The same on the output side: with note 600 deleted, 13 is listed again after 3, 4 and 9.
    Sql("DELETE FROM AUD_SAI000_NOTAS");
    EXPECT_EQ(Le(dm.AuditCsXmlSaiNaoTranf(kEstab, QString(), QString()), {"CODIGONFE"}), (QStringList{"3", "4", "9", "13"}));
}

TEST_F(Transferencia, ListsRefuseAnEmptyCnpjAndAnExhaustedPool) {
    // Blanks count as an empty CNPJ. The raised text has the method's prefix twice, once ending in
    // a colon and once without.
    const QString ent = Erro([&] { dm.AuditCsXmlEntNaoTranf2(QStringLiteral("  "), QString(), QString()); });
    EXPECT_EQ(ent, QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlEntNaoTranf2\n "
                                  "ERRO ROTINA Tdmarquivos::AuditCsXmlEntNaoTranf2:\n parametro cnpj está vazio"));
    const QString sai = Erro([&] { dm.AuditCsXmlSaiNaoTranf(QString(), QString(), QString()); });
    EXPECT_EQ(sai, QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlSaiNaoTranf\n "
                                  "ERRO ROTINA Tdmarquivos::AuditCsXmlSaiNaoTranf:\n parametro cnpj não pode ser vazio"));
    // Stops the test here if a report is missing, since the next lines index both. The entry list
    // reports the same text it raises; the output list reports a text that starts at the inner
    // prefix, the one with the colon.
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_EQ(relatos[0].mensagem, ent);
    EXPECT_TRUE(relatos[1].mensagem.startsWith("ERRO ROTINA Tdmarquivos::AuditCsXmlSaiNaoTranf:\n ")) << relatos[1].mensagem;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // A year that is no number is refused too, through the same path.
    EXPECT_TRUE(Erro([&] { dm.AuditCsXmlEntNaoTranf2(kEstab, QStringLiteral("20x4"), QString()); })
                    .startsWith("ERRO ROTINA Tdmarquivos::AuditCsXmlEntNaoTranf2\n "));
    // Holds the queries of the pool so that the next calls find none free. The returned pointers
    // are needed to close them at the end.
    const auto ocupados = Ocupa(dm.pool());
    // The refusals above left reports behind; without this the check for no reports below would
    // fail for the wrong reason.
    relatos.clear();
    // Exhaustion reaches the caller as the bare message, without a method prefix and without a
    // report, unlike the refused arguments above.
    EXPECT_EQ(Erro([&] { dm.AuditCsXmlEntNaoTranf2(kEstab, QString(), QString()); }), kEsgotado);
    EXPECT_EQ(Erro([&] { dm.AuditCsNotasEnt2(QString(), QString(), QString(), QString()); }), kEsgotado);
    EXPECT_TRUE(relatos.empty());
    // Gives the queries back by hand, as no list was opened that could do it.
    for (fb::Query* q : ocupados) q->Close();
}

// Covers the item rows joined with their tax rows, the optional order, a note without items and
// the refusal of an empty code.
TEST_F(Transferencia, ItemsOfAnImportedNote) {
    Nota(kNotas[0]);
    // Each value contains the item number, so a tax row joined to the wrong item would show: item
    // 2 must come back as P2, C2, 2 and 2,25.
    for (int i = 1; i <= 2; ++i) {
        Sql(QStringLiteral("INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM, CPROD, XPROD, NCM, CFOP, "
                           "VPROD) VALUES (%1, 1, 99888777000166, %1, %1, 'P%1', 'PRODUTO %1', '22010000', 6102, %1.25)")
                .arg(i));
        Sql(QStringLiteral("INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST, VICMSST) VALUES (1, %1, %1, 'C%1', %1)")
                .arg(i));
    }
    EXPECT_EQ(Le(dm.AuditCsTranspItensXmlNfe(QStringLiteral("1"), QStringLiteral("NITEM DESC")),
                 {"NITEM", "CPROD", "XPROD", "CFOP", "CST", "VICMSST", "VPROD"}),
              (QStringList{"2|P2|PRODUTO 2|6102|C2|2|2,25", "1|P1|PRODUTO 1|6102|C1|1|1,25"}));
    // With no order given, the statement itself must have no ORDER BY. The row order is then
    // unspecified, so the text is checked and not the rows.
    ui::DataSource* semOrdem = dm.AuditCsTranspItensXmlNfe(QStringLiteral("1"), QString());
    EXPECT_FALSE(Sql(semOrdem).join('\n').contains("ORDER BY"));
    // This list is not read through Le, so it is released explicitly; the test ends by requiring
    // that no query is busy.
    dm.FechaQueryGenerico(semOrdem);
    // A note with no items in the store gives an empty list, not an error.
    EXPECT_TRUE(Le(dm.AuditCsTranspItensXmlNfe(QStringLiteral("2"), QString()), {"NITEM"}).isEmpty());

    const QString erro = Erro([&] { dm.AuditCsTranspItensXmlNfe(QString(), QString()); });
    EXPECT_EQ(erro, QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsTranspItensXmlNfe\n"
                                   "ERRO ROTINA Tdmarquivos::AuditCsTranspItensXmlNfe:\n Parametro seqnota não pode ser vazio"));
    // Here the refusal is reported once, with exactly the raised text.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Runs without the audit fixture, so the method has to work on a module with no audit file
// prepared. The state is ignored, known or not, in either case, and an empty date comes back
// empty.
TEST(DataDeEntradaDaNotaXml, IsTheEmissionDateWhateverTheState) {
    Tdmarquivos dm;
    const char* casos[][2] = {{"10/03/2024", "SP"}, {"10/03/2024", ""}, {"", "QZ"}, {"31/12/2023", "qz"}};
    for (const auto& c : casos)
        EXPECT_EQ(dm.DataEntradaNotaXml(QLatin1String(c[0]), QLatin1String(c[1])), QLatin1String(c[0])) << c[1];
}

// ----------------------------------------------------------- audit notes

// Entry notes (code, establishment, emitted, confirmed, route hours):
//   1  10  20/12/2023  03/01/2024  47   (December emitted, January confirmed)
//   2  20  01/02/2024  02/02/2024  none
//   3  10  30/12/2024  02/01/2025  23
class NotasAuditoria : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // Fills the command whose text the next line executes, so the two cannot be swapped. The
        // entry lists depend on the procedure AUD_NOTAS_ENTRADAS; a later test drops it to see
        // them fail.
        MontaAudNotasEntradas();
        Sql(CmdSqlAudNotasEntradas.TextoComando());
        // The single register row. Notes that name 7 or 77 as the other party therefore have no
        // match and test the missing-row case.
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (1, 11, 'FORN A', 99888777000166, 'SP')");
        // Estimated arrival counts whole days of 24 hours: 47 hours add one day, so 20/12 becomes
        // 21/12, and the 23 hours of the next route add none, so 30/12 stays 30/12.
        Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
            "VALUES (1, 'SP', 'SANTOS', 'QZ', 'CAPITAL', 1, 47)");
        Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
            "VALUES (2, 'SP', 'SANTOS', 'QZ', 'CAPITAL', 2, 23)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, CODDISTA) "
            "VALUES (1, 10, 1, 101, '2023-12-20', '2024-01-03', 1)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM) "
            "VALUES (2, 20, 1, 102, '2024-02-01', '2024-02-02')");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, CODDISTA) "
            "VALUES (3, 10, 7, 103, '2024-12-30', '2025-01-02', 2)");
    }
};

TEST_F(NotasAuditoria, EntryNotesByCodeEstablishmentAndYearOfTheConfirmedDate) {
    struct Caso {
        // An empty string means no filter, and filters that are given must hold together: code 1
        // with establishment 20 finds nothing, because note 1 belongs to 10.
        const char *codigo, *estab, *ano;
        QStringList codigos;
    } casos[] = {
        {"", "", "", {"1", "3", "2"}},  // by establishment, then confirmed date
        {"2", "", "", {"2"}},
        {"", "10", "", {"1", "3"}},
        {"", "", "2024", {"1", "2"}},  // 1 was emitted in 2023 and confirmed in 2024
        {"", "", "2023", {}},
        {"", "10", "2025", {"3"}},
        {"1", "20", "", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.AuditCsNotasEnt2(QLatin1String(c.codigo), QLatin1String(c.estab), QLatin1String(c.ano), QString()),
                     {"CODIGO"}),
                  c.codigos)
            << c.codigo << "/" << c.estab << "/" << c.ano;
    // MES and ANO come from the confirmed date, 03/01/2024, and not from the emission in December
    // 2023, while the estimated date starts from the emission.
    EXPECT_EQ(Le(dm.AuditCsNotasEnt2(QStringLiteral("1"), QString(), QString(), QString()),
                 {"NUMERO", "NOME", "CNPJ", "UF", "DATAEMISSAO", "DATAENT_CONFIRM", "MES", "ANO", "DATAENT_ESTIM",
                  "TEMPO_PERCURSO", "COD_ITINERARIO", "CODIGOESTAB"}),
              QStringList{"101|FORN A|99888777000166|SP|20/12/2023|03/01/2024|1|2024|21/12/2023|47|1|10"});
    // A note whose supplier row is missing keeps its own columns.
    EXPECT_EQ(Le(dm.AuditCsNotasEnt2(QStringLiteral("3"), QString(), QString(), QStringLiteral("NUMERO DESC")),
                 {"NUMERO", "NOME", "DATAENT_ESTIM"}),
              QStringList{"103||30/12/2024"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(NotasAuditoria, EntryNotesReportTheirFailureShownAndRaised) {
    // A code that is not a number fails with the offending text in quotes. The raised message
    // breaks the line after the method name, the reported one puts a colon there, so the two are
    // compared separately.
    const QString erro = Erro([&] { dm.AuditCsNotasEnt2(QStringLiteral("1x"), QString(), QString(), QString()); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA Tdmarquivos::AuditCsNotasEnt2\n'1x'")) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith("ERRO ROTINA Tdmarquivos::AuditCsNotasEnt2:'1x'")) << relatos[0].mensagem;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The method answers in the negative: true means that the audit has no entry note. It looks at the
// whole audit, so one note of any establishment is enough for false.
TEST_F(NotasAuditoria, WhetherTheAuditHoldsAnyEntryNote) {
    EXPECT_FALSE(dm.NaoHaNotasEntradas());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    Sql("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO <> 2");  // one note of another establishment
    EXPECT_FALSE(dm.NaoHaNotasEntradas());
    Sql("DELETE FROM AUD_ENT000_NOTAS");
    EXPECT_TRUE(dm.NaoHaNotasEntradas());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(NotasAuditoria, WithoutTheProcedureTheListsOwnFailureReachesTheCaller) {
    Sql("DROP PROCEDURE AUD_NOTAS_ENTRADAS");
    // The message begins with the prefix of AuditCsNotasEnt2: the check works through that list
    // and adds no prefix of its own. The single report below shows that the failure is not
    // reported a second time on the way up.
    const QString erro = Erro([&] { dm.NaoHaNotasEntradas(); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA Tdmarquivos::AuditCsNotasEnt2\n")) << erro;
    EXPECT_EQ(relatos.size(), 1u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(NotasAuditoria, ItemsOfAnEntryNoteWithTheirProduct) {
    // The register's NCM and COD_MVA differ on purpose from those of the item below, so a result
    // shows which side each column was read from.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, NCM, COD_MVA) VALUES (50, 'ARROZ', 'KG', '10063021', 9)");
    // Item 8 is inserted before item 7, so the ascending result shows an order by code and not by
    // insertion.
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV, NCM, COD_MVA, "
        "VALORPRODUTO) VALUES (8, 1, 0, 1, 50, '10063000', 4, 12.5)");
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV, NCM) "
        "VALUES (7, 1, 0, 1, 51, '22021000')");  // a product not in the register
    // Belongs to note 2 and must not appear among the items of note 1.
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (9, 2, 0, 1)");
    // NCM and COD_MVA_ITEM are the item's own values, NCM1 and COD_MVA_PROD the register's. An
    // empty COD_EM_CADPROD marks a product missing from the register, as for item 7, which keeps
    // its row and its own NCM.
    EXPECT_EQ(Le(dm.AuditCsItensEnt(QStringLiteral("1"), QString()),
                 {"CODIGO", "DESCRICAO", "UNIDADE", "NCM", "NCM1", "COD_MVA_ITEM", "COD_MVA_PROD", "COD_EM_CADPROD",
                  "VALORPRODUTO"}),
              (QStringList{"7|||22021000|||||", "8|ARROZ|KG|10063000|10063021|4|9|50|12,5"}));
    EXPECT_EQ(Le(dm.AuditCsItensEnt(QStringLiteral("1"), QStringLiteral("CODIGO DESC")), {"CODIGO"}),
              (QStringList{"8", "7"}));
    // A note without items: an open, empty list.
    ui::DataSource* vazio = dm.AuditCsItensEnt(QStringLiteral("3"), QString());
    // Checked before the read: a caller must get an opened data set even when there are no rows.
    EXPECT_TRUE(vazio->DataSet()->Active());
    EXPECT_TRUE(Le(vazio, {"CODIGO"}).isEmpty());

    // A blank code is refused like an empty one. Unlike the items of an imported note, this
    // refusal is raised without a report.
    const QString erro = Erro([&] { dm.AuditCsItensEnt(QStringLiteral(" "), QString()); });
    EXPECT_EQ(erro, QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsItensEnt\n"
                                   "ERRO ROTINA Tdmarquivos::AuditCsItensEnt:\n Parametro codigo da nota não pode ser vazio"));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Output notes (code, establishment, emitted, recipient):
//   1  10  01/05/2024  1
//   2  20  11/11/2023  1
//   3  10  02/01/2023  77 (no register row)
TEST_F(NotasAuditoria, OutputNotesByEstablishmentAndYearOfEmission) {
    // The codes are out of date order on purpose. Sorted by establishment and then emission, 3
    // (January 2023) precedes 1 (May 2024), and 2 comes last because it belongs to establishment
    // 20.
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DESTINATARIO, VLRTOTNOTA) VALUES (1, 10, '2024-05-01', 1, 10.5)");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DESTINATARIO) VALUES (2, 20, '2023-11-11', 1)");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DESTINATARIO) VALUES (3, 10, '2023-01-02', 77)");
    struct Caso {
        // Both filters are optional and combine: establishment 20 has a note of 2023 only, so
        // asking it for 2024 gives an empty list.
        const char *estab, *ano;
        QStringList codigos;
    } casos[] = {
        {"", "", {"3", "1", "2"}}, {"10", "", {"3", "1"}}, {"", "2023", {"3", "2"}}, {"10", "2023", {"3"}}, {"20", "2024", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.AuditCsNotasSai(QLatin1String(c.estab), QLatin1String(c.ano), QString()), {"CODIGO"}), c.codigos)
            << c.estab << "/" << c.ano;
    // ANO and MES are taken from the emission date here, as output notes are filtered by emission,
    // where entry notes use the confirmed date.
    EXPECT_EQ(Le(dm.AuditCsNotaSaiPeloCodigo(QStringLiteral("1")), {"CODIGO", "NOME", "CNPJ", "END_UF", "ANO", "MES", "VLRTOTNOTA"}),
              QStringList{"1|FORN A|99888777000166|SP|2024|5|10,5"});
    // Recipient 77 has no register row, so the name is empty but the note is still found.
    EXPECT_EQ(Le(dm.AuditCsNotaSaiPeloCodigo(QStringLiteral("3")), {"CODIGO", "NOME"}), QStringList{"3|"});

    // The list raises its failure without reporting it; the lookup by code below does both, once
    // and with the same text.
    EXPECT_TRUE(Erro([&] { dm.AuditCsNotasSai(QStringLiteral("x"), QString(), QString()); })
                    .startsWith("ERRO ROTINA Tdmarquivos::AuditCsNotasSai\n"));
    EXPECT_TRUE(relatos.empty());
    const QString erro = Erro([&] { dm.AuditCsNotaSaiPeloCodigo(QString()); });
    EXPECT_TRUE(erro.startsWith("erro rotina Tdmarquivos::AudPgtoPrincParcelNotEnt: ")) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
