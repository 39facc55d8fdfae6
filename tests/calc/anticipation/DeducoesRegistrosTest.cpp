// Every one of the thirteen registers of the deduction register window
// driven through its own buttons on a real audit database, from one table:
// "Altera" on an empty list, an insertion, an alteration first answered No
// and then Yes, a consultation and a deletion. The rows expected after each
// save are worked out from what is typed.

#include "DeducoesTeste.h"

#include "ui/DBGrid.h"

#include <QDate>

#include <functional>
#include <vector>

using registros::CadastroPagina;

namespace {

using Campos = std::vector<std::pair<const char*, const char*>>;

// One line of the table that drives all the tests here. It holds no live widget, only names, texts
// and ways to reach the window, so it can be built afresh for each test. The texts are kept as
// typed and the rows as stored, which lets a test compare the two without any rule of its own.
struct Registro {
    // Shown in the failure traces and used as the key by which the refusal cases find their
    // register, so both spellings must match exactly.
    const char* nome;
    std::function<void(TFrCadastros3&)> abre;  // binds the list and shows its sub-page
    // A pointer to member, resolved against the window of the running test as
    // `janela.get()->*r.pagina`.
    CadastroPagina* TFrCadastros3::*pagina;
    // Button names in the order insert, alter, delete, consult, save, give up. Insertion,
    // alteration and deletion are all confirmed with the same `salva`.
    const char *adiciona, *altera, *exclui, *ver, *salva, *desiste;
    const char* tabela;
    const char* colunas;          // what is read back, in this order
    // False only for AI/NF and DE, whose lists already hold document 1 inserted by SetUp.
    bool vaziaAoAbrir;            // the list holds no row before the insertion (else row 1 only)
    // The generators are set to 20, so a first insertion takes 21. DAE total and GNRE total expect
    // 22 because their partial twin has already drawn 21 from the same table's generator, and
    // deleting that row does not give the number back.
    int chave;                    // the key the insertion takes (twins share a generator)
    Campos inclusao;              // typed after "&Adiciona"
    const char* mesAnoInclusao;   // statements: the month/year typed
    int tipoInclusao;             // retained at source: the kind line chosen
    // The columns of `colunas` joined by "|". An empty last part is a CONTROLE that was not typed,
    // and values lose their trailing zeros: "10,50" comes back as 10,5 and "1.000.000,00" as
    // 1000000.
    const char* linhaInclusao;    // the row stored
    // Only the fields that change. Those left out must keep what the insertion stored: the DAE
    // alteration types no ANO and still expects 2023.
    Campos alteracao;
    const char* mesAnoAlteracao;
    int tipoAlteracao;
    const char* linhaAlteracao;
    // Checked against the stored form, not the typed one: a BASE_PARA_REDUCAO typed "s" shows "S",
    // and a MES typed "08" shows "8".
    std::pair<const char*, const char*> mostrado;  // a field and what "Ver" shows in it
};

// Finds the month/year field of a statement page by comparing page pointers. The other nine pages
// have none and get null, which the consultation step uses to skip its check.
QLineEdit* MesAno(TFrCadastros3& j, CadastroPagina* p) {
    if (p == j.PaginaAntParcAiNf) return j.MesAnoParcAiNf;
    if (p == j.PaginaAntTotalAiNf) return j.MesAnoTotalAiNf;
    if (p == j.PaginaAntParcDE) return j.MesAnoParcDE;
    if (p == j.PaginaAntTotalDE) return j.MesAnoTotalDE;
    return nullptr;
}

// The statements of document 1 of the assessments or of the denunciations.
std::function<void(TFrCadastros3&)> Demonstrativos(bool denuncia) {
    // The flag is captured by value because the returned function is stored in the table and runs
    // long after this call has ended.
    return [denuncia](TFrCadastros3& j) {
        CadastroPagina* d = denuncia ? j.PaginaDenExp : j.PaginaAiNf;
        if (denuncia) j.AbreCadDenExp(QString());
        else j.AbreCadAiNf(QString());
        // The document list must stand on document 1 before the statements open, since the
        // expected rows begin with that document's key, as in "1|2023|8|10,5|". A failed assertion
        // here leaves the lambda, not the test that called it.
        ASSERT_TRUE(d->Tabela()->Locate(QStringLiteral("CODIGO"), 1));
        if (denuncia) j.AbreDemDebDenExp();
        else j.AbreDemDebAiNf();
    };
}

// Shared by the DAE and GNRE tables. In "1|...|7|2023|1234,56|1|N|" the 1 after the value is
// TIPO_ANTECIP, 1 for partial and 2 for total, and N is the BASE_PARA_REDUCAO stored when nothing
// is typed for it.
const char* const kDaeColunas = "CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP, BASE_PARA_REDUCAO, CONTROLE";
// The cast turns the date into year-month-day text, so 15/08/2023 as typed is expected as
// 2023-08-15.
const char* const kDocColunas = "CODESTAB, NUMERO, CAST(DATA AS VARCHAR(10)), DESCRICAO, CONTROLE";
const char* const kAbatColunas = "CODESTAB, CAST(DATA AS VARCHAR(10)), DESCRICAO, VALOR, CONTROLE";

// The order of the lines matters: a partial register must come before its total twin, or the
// expected keys 21 and 22 no longer fit. Where an insertion types no DESCRICAO, the expected row
// carries the description the window fills in by itself.
std::vector<Registro> Registros() {
    // The thousands point and decimal comma must be understood together: "1.234,56" is stored as
    // 1234,56.
    const Campos daeInclusao = {{"ANO", "2023"}, {"MES", "7"}, {"VALOR", "1.234,56"}};
    // Covers the smallest value of one cent, a month with a leading zero stored as 8, and a small
    // letter stored as a capital.
    const Campos daeAlteracao = {{"MES", "08"}, {"VALOR", "0,01"}, {"BASE_PARA_REDUCAO", "s"}, {"CONTROLE", "5"}};
    // Statements have no separate ANO and MES to type; both come from the month/year field, so
    // "08/2023" must be stored as year 2023 and month 8.
    const Campos demInclusao = {{"VALOR", "10,50"}};
    const Campos demAlteracao = {{"VALOR", "3"}, {"CONTROLE", "2"}};
    // Some texts are picked for their edge: "AUTO D'AGUA" must reach the database with its
    // apostrophe, 29/02/2024 is a real leap day, and 12/2023 and 01/2024 stand at the ends of the
    // year.
    return {
        {"DAE parcial", [](TFrCadastros3& j) { j.AbreCadDaeAntParc(QString()); }, &TFrCadastros3::PaginaDaeParc,
         "Button1", "Button2", "Button3", "Button4", "BitBtn2", "BitBtn3", "AUD101_ANTDAE", kDaeColunas, true, 21,
         daeInclusao, nullptr, -1, "1|Dae Acatado para antecipação PARCIAL|7|2023|1234,56|1|N|", daeAlteracao, nullptr,
         -1, "1|Dae Acatado para antecipação PARCIAL|8|2023|0,01|1|S|5", {"VALOR", "0,01"}},
        {"DAE total", [](TFrCadastros3& j) { j.AbreCadDaeAntTotal(QString()); }, &TFrCadastros3::PaginaDaeTotal,
         "Button67", "Button68", "Button69", "Button70", "BitBtn47", "BitBtn48", "AUD101_ANTDAE", kDaeColunas, true, 22,
         daeInclusao, nullptr, -1, "1|Dae Acatado para antecipação TOTAL|7|2023|1234,56|2|N|", daeAlteracao, nullptr,
         -1, "1|Dae Acatado para antecipação TOTAL|8|2023|0,01|2|S|5", {"BASE_PARA_REDUCAO", "S"}},
        {"GNRE parcial", [](TFrCadastros3& j) { j.AbreCadGnreAntParc(QString()); }, &TFrCadastros3::PaginaGnreParc,
         "Button5", "Button6", "Button7", "Button8", "BitBtn5", "BitBtn6", "AUD105_ANTGNRE", kDaeColunas, true, 21,
         daeInclusao, nullptr, -1, "1|GNRE a ser abatida da antecipação parcial apurada|7|2023|1234,56|1|N|",
         daeAlteracao, nullptr, -1, "1|GNRE a ser abatida da antecipação parcial apurada|8|2023|0,01|1|S|5",
         {"CONTROLE", "5"}},
        {"GNRE total", [](TFrCadastros3& j) { j.AbreCadGnreAntTotal(QString()); }, &TFrCadastros3::PaginaGnreTotal,
         "Button71", "Button72", "Button73", "Button74", "BitBtn50", "BitBtn51", "AUD105_ANTGNRE", kDaeColunas, true,
         22, daeInclusao, nullptr, -1, "1|GNRE a ser abatida da antecipação TOTAL apurada|7|2023|1234,56|2|N|",
         daeAlteracao, nullptr, -1, "1|GNRE a ser abatida da antecipação TOTAL apurada|8|2023|0,01|2|S|5",
         {"MES", "8"}},
        {"AI/NF", [](TFrCadastros3& j) { j.AbreCadAiNf(QString()); }, &TFrCadastros3::PaginaAiNf, "Button9",
         "Button10", "Button11", "Button12", "BitBtn8", "BitBtn9", "AUD120_AI_NF", kDocColunas, false, 21,
         {{"NUMERO", "AI 5/2023"}, {"DATA", "15/08/2023"}}, nullptr, -1,
         "1|AI 5/2023|2023-08-15|AUTO/NOTIFICAÇÃO acatado para abater das antecipações|",
         {{"NUMERO", "AI 6/2023"}, {"DESCRICAO", "AUTO D'AGUA"}, {"DATA", "01/12/2023"}}, nullptr, -1,
         "1|AI 6/2023|2023-12-01|AUTO D'AGUA|", {"DATA", "01/12/2023"}},
        {"AI/NF parcial", Demonstrativos(false), &TFrCadastros3::PaginaAntParcAiNf, "Button54", "Button55", "Button56",
         "Button57", "BitBtn35", "BitBtn36", "AUD121_AI_NF_ANTPARC", "CODIGO_AI_NF, ANO, MES, VALOR, CONTROLE", true,
         21, demInclusao, "08/2023", -1, "1|2023|8|10,5|", demAlteracao, "09/2024", -1, "1|2024|9|3|2",
         {"VALOR", "3"}},
        {"AI/NF total", Demonstrativos(false), &TFrCadastros3::PaginaAntTotalAiNf, "Button58", "Button59", "Button60",
         "Button61", "BitBtn37", "BitBtn38", "AUD122_AI_NF_ANTTOT", "CODIGO_AI_NF, ANO, MES, VALOR, CONTROLE", true,
         21, demInclusao, "12/2023", -1, "1|2023|12|10,5|", demAlteracao, "01/2024", -1, "1|2024|1|3|2",
         {"CONTROLE", "2"}},
        {"DE", [](TFrCadastros3& j) { j.AbreCadDenExp(QString()); }, &TFrCadastros3::PaginaDenExp, "Button13",
         "Button14", "Button15", "Button16", "BitBtn11", "BitBtn12", "AUD125_DE", kDocColunas, false, 21,
         {{"NUMERO", "DE 1/2024"}, {"DATA", "29/02/2024"}}, nullptr, -1,
         "1|DE 1/2024|2024-02-29|Denúncia acatada para abater de antecipações calculadas|",
         {{"DESCRICAO", "DENUNCIA REVISTA"}, {"CONTROLE", "9"}}, nullptr, -1,
         "1|DE 1/2024|2024-02-29|DENUNCIA REVISTA|9", {"NUMERO", "DE 1/2024"}},
        {"DE parcial", Demonstrativos(true), &TFrCadastros3::PaginaAntParcDE, "Button48", "Button49", "Button50",
         "Button51", "BitBtn41", "BitBtn42", "AUD126_DE_ANTPARC", "CODIGO_DE, ANO, MES, VALOR, CONTROLE", true, 21,
         demInclusao, "01/2024", -1, "1|2024|1|10,5|", demAlteracao, "10/2023", -1, "1|2023|10|3|2", {"VALOR", "3"}},
        {"DE total", Demonstrativos(true), &TFrCadastros3::PaginaAntTotalDE, "Button62", "Button63", "Button64",
         "Button65", "BitBtn43", "BitBtn44", "AUD127_DE_ANTTOT", "CODIGO_DE, ANO, MES, VALOR, CONTROLE", true, 21,
         demInclusao, "02/2024", -1, "1|2024|2|10,5|", demAlteracao, "11/2024", -1, "1|2024|11|3|2", {"VALOR", "3"}},
        {"outros parcial", [](TFrCadastros3& j) { j.AbreCadApOutrosAbat(QString()); },
         &TFrCadastros3::PaginaApOutrosAbat, "Button17", "Button18", "Button19", "Button20", "BitBtn14", "BitBtn15",
         "AUD110_AP_OUTROSABAT", kAbatColunas, true, 21, {{"DATA", "31/01/2024"}, {"VALOR", "99,9"}}, nullptr, -1,
         "1|2024-01-31|Valor a ser abatido da antecipação parcial apurada|99,9|",
         {{"DATA", "01/02/2024"}, {"DESCRICAO", "ABATIMENTO"}, {"CONTROLE", "3"}}, nullptr, -1,
         "1|2024-02-01|ABATIMENTO|99,9|3", {"DESCRICAO", "ABATIMENTO"}},
        {"outros total", [](TFrCadastros3& j) { j.AbreCadAtOutrosAbat(QString()); },
         &TFrCadastros3::PaginaAtOutrosAbat, "Button44", "Button45", "Button46", "Button47", "BitBtn32", "BitBtn33",
         "AUD114_AT_OUTROSABAT", kAbatColunas, true, 21, {{"DATA", "31/12/2023"}, {"VALOR", "1.000.000,00"}},
         nullptr, -1, "1|2023-12-31|Valor a ser abatido da antecipação TOTAL apurada|1000000|",
         {{"VALOR", "0,99"}}, nullptr, -1, "1|2023-12-31|Valor a ser abatido da antecipação TOTAL apurada|0,99|",
         {"DATA", "31/12/2023"}},
        {"retido na fonte", [](TFrCadastros3& j) { j.AbreCadAtRetFonte(QString()); },
         &TFrCadastros3::PaginaAtRetFonte, "Button29", "Button30", "Button31", "Button32", "BitBtn23", "BitBtn24",
         "AUD130_CAD_AT_RET", "DESCRICAO, ANO, MES, VALOR, TIPO_RET, CONTROLE", true, 21,
         {{"DESCRICAO", "RETIDO PELO FORNECEDOR"}, {"ANO", "2024"}, {"MES", "6"}, {"VALOR", "12,34"}}, nullptr, 2,
         "RETIDO PELO FORNECEDOR|2024|6|12,34|D2|", {{"MES", "7"}, {"CONTROLE", "4"}}, nullptr, 4,
         "RETIDO PELO FORNECEDOR|2024|7|12,34|Q1|4", {"MES", "7"}},
    };
}

// Adds to the base fixture the documents the statements hang on, rows that must stay out of the
// lists, and known generator values, so that keys and lists can be predicted exactly.
class RegistrosDeducoes : public Deducoes {
protected:
    void SetUp() override {
        Deducoes::SetUp();
        // The documents the statements are opened for.
        Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'AI 1', '2023-05-02', 'AUTO')");
        Sql("INSERT INTO AUD125_DE (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'DE 1', '2023-05-02', 'DEN')");
        // Rows of establishment 2, key 2 everywhere, that no list of
        // establishment 1 holds: its DAEs and GNREs of both types, its
        // abatements, its documents and their statements.
        Sql("INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) VALUES (2, 2, 'E2', 1, 2023, 1, 1)");
        // Key 3 is of the total type, key 2 of the partial one. Each twin list thus has a foreign
        // row of its own type, which would show up if the list were filtered by type alone.
        Sql("INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) VALUES (3, 2, 'E2', 1, 2023, 1, 2)");
        Sql("INSERT INTO AUD105_ANTGNRE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) VALUES (2, 2, 'E2', 1, 2023, 1, 1)");
        Sql("INSERT INTO AUD105_ANTGNRE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) VALUES (3, 2, 'E2', 1, 2023, 1, 2)");
        for (const char* t : {"AUD110_AP_OUTROSABAT", "AUD114_AT_OUTROSABAT"})
            Sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (2, 2, '2023-01-01', 'E2', 1)")
                    .arg(QLatin1String(t)));
        for (const char* t : {"AUD120_AI_NF", "AUD125_DE"})
            Sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (2, 2, 'E2', '2023-01-01', 'E2')")
                    .arg(QLatin1String(t)));
        // These rows name no establishment; they belong to document 2 through the link column,
        // which differs between assessments and denunciations. A statement list that ignored its
        // document would show them.
        for (const auto& [t, ligacao] : {std::pair{"AUD121_AI_NF_ANTPARC", "CODIGO_AI_NF"}, std::pair{"AUD122_AI_NF_ANTTOT", "CODIGO_AI_NF"},
                                         std::pair{"AUD126_DE_ANTPARC", "CODIGO_DE"}, std::pair{"AUD127_DE_ANTTOT", "CODIGO_DE"}})
            Sql(QStringLiteral("INSERT INTO %1 (CODIGO, %2, ANO, MES, VALOR) VALUES (2, 2, 2023, 1, 1)")
                    .arg(QLatin1String(t), QLatin1String(ligacao)));
        // Starting from 20 keeps new keys clear of the fixed keys 1 to 3 inserted above and makes
        // the first one 21. The eleven tables serve thirteen registers, as the DAE and GNRE twins
        // share theirs.
        for (const char* t : {"AUD101_ANTDAE", "AUD105_ANTGNRE", "AUD120_AI_NF", "AUD121_AI_NF_ANTPARC",
                              "AUD122_AI_NF_ANTTOT", "AUD125_DE", "AUD126_DE_ANTPARC", "AUD127_DE_ANTTOT",
                              "AUD110_AP_OUTROSABAT", "AUD114_AT_OUTROSABAT", "AUD130_CAD_AT_RET"})
            Sql(QStringLiteral("SET GENERATOR GEN_%1 TO 20").arg(QLatin1String(t)));
    }
    // Reads the row straight from the database by its key, past the window's own list. An empty
    // result means the row does not exist, which the deletion checks rely on.
    QStringList Linha(const Registro& r) {
        // The two names are filled in by one `arg` call; the key needs a second one because the
        // overload for several arguments takes strings only.
        return Linhas(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGO = %3")
                          .arg(QLatin1String(r.colunas), QLatin1String(r.tabela))
                          .arg(r.chave));
    }
    // Types the fields, the month/year and the kind of one save.
    void Preenche(const Registro& r, CadastroPagina* p, const Campos& campos, const char* mesAno, int tipo) {
        // Fields not in `campos` are left as they are, so a second call on the same panel
        // overrides just what it names. The refusal test depends on this.
        for (const auto& [campo, texto] : campos) {
            QLineEdit* e = p->Edit(QLatin1String(campo));
            ASSERT_NE(e, nullptr) << r.nome << " " << campo;
            e->setText(QString::fromUtf8(texto));
        }
        // A month/year may be given only for the four statement pages, since MesAno returns null
        // for the others.
        if (mesAno) MesAno(*janela, p)->setText(QLatin1String(mesAno));
        // Zero is a real line of the combo, the one with no kind chosen, so "leave it alone" has
        // to be -1.
        if (tipo >= 0) janela->ComboTipoRet->setCurrentIndex(tipo);
    }
};

// One window and one database serve all the registers in turn. Each round deletes the row it
// inserted, so the total twin again opens on an empty list although its partial twin has used the
// same table.
TEST_F(RegistrosDeducoes, EachRegisterAddsAltersShowsAndDeletesThroughItsButtons) {
    for (const Registro& r : Registros()) {
        SCOPED_TRACE(r.nome);
        // Drops the messages of the previous register, as the lists below are compared whole.
        dialogos.clear();
        r.abre(*janela);
        CadastroPagina* p = janela.get()->*r.pagina;
        // Counts the whole table, including the rows of establishment 2, so a save or deletion
        // that touched a row outside the list would show here too.
        const int antes = Conta(QLatin1String(r.tabela));

        // The other establishment's rows (and the other document's
        // statements) are not listed.
        EXPECT_EQ(Grade(p->Grade, {"CODIGO"}), r.vaziaAoAbrir ? QStringList() : QStringList{"1"});
        // AI/NF and DE skip this step: their list holds document 1, so "Altera" would have a row
        // to open.
        if (r.vaziaAoAbrir) {
            ASSERT_TRUE(p->GradeVazia());
            Clica(r.altera);
            EXPECT_EQ(dialogos.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
            EXPECT_FALSE(Aberto(p));
        }

        // Insertion.
        dialogos.clear();
        // Questions are counted from the clear just above until the end of the round: 0 is this
        // insertion, 1 the alteration answered No and 2 the one answered Yes.
        Clica(r.adiciona);
        ASSERT_TRUE(Aberto(p));
        Preenche(r, p, r.inclusao, r.mesAnoInclusao, r.tipoInclusao);
        // The answer must be set before the click, because the question is asked while the click
        // is being handled.
        dialogos.answerYes();
        Clica(r.salva);
        EXPECT_EQ(dialogos.questions(), QStringList{"você está propondo uma ADICIONA. Confirma esta operação?"});
        EXPECT_EQ(Linha(r), QStringList{QString::fromUtf8(r.linhaInclusao)});
        EXPECT_FALSE(Aberto(p));
        EXPECT_EQ(Conta(QLatin1String(r.tabela)), antes + 1);

        // Alteration answered No: the row stays as it was.
        ASSERT_TRUE(p->Tabela()->Locate(QStringLiteral("CODIGO"), r.chave));
        // The Locate above chooses the row to alter. It matters for the document lists, which now
        // hold both document 1 and document 21.
        Clica(r.altera);
        ASSERT_TRUE(Aberto(p));
        EXPECT_EQ(p->RotuloOperacao->text(), "ALTERA DADOS");
        // All the changes are typed before the No, so an unchanged row proves that they were
        // discarded and not merely never entered.
        Preenche(r, p, r.alteracao, r.mesAnoAlteracao, r.tipoAlteracao);
        dialogos.answerNo();
        Clica(r.salva);
        // A No closes the panel just as a save does, whereas a refused input leaves it open.
        EXPECT_FALSE(Aberto(p));
        EXPECT_EQ(Linha(r), QStringList{QString::fromUtf8(r.linhaInclusao)});

        // Alteration answered Yes; the list stays on the row.
        Clica(r.altera);
        // The fields are typed again because the earlier texts went with the closed panel. No new
        // Locate is done: the list must still stand on the row after the No.
        Preenche(r, p, r.alteracao, r.mesAnoAlteracao, r.tipoAlteracao);
        dialogos.answerYes();
        Clica(r.salva);
        // `value(2)` gives an empty string if fewer questions were asked, so a missing question
        // fails the comparison instead of stopping the program.
        EXPECT_EQ(dialogos.questions().value(2), "você está propondo uma ALTERA DADOS. Confirma esta operação?");
        EXPECT_EQ(Linha(r), QStringList{QString::fromUtf8(r.linhaAlteracao)});
        // The consultation and the deletion below act on the current row without locating it, so a
        // list that jumped elsewhere after the save would make them work on another record.
        EXPECT_EQ(p->ChaveAtual(), QString::number(r.chave));

        // Consultation: the stored values, nothing open to typing, no save.
        Clica(r.ver);
        ASSERT_TRUE(Aberto(p));
        EXPECT_EQ(p->RotuloOperacao->text(), "CONSULTA DADOS");
        EXPECT_EQ(p->Edit(QLatin1String(r.mostrado.first))->text(), QString::fromUtf8(r.mostrado.second));
        // Visibility is asked relative to the panel, so the answer does not depend on the window
        // being on screen. Fields hidden within the panel are skipped; a visible one may be either
        // read-only or disabled.
        for (QLineEdit* e : p->Painel->findChildren<QLineEdit*>())
            if (e->isVisibleTo(p->Painel)) EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
        // The field shows the month with two digits although the column holds a plain number:
        // month 9 of 2024 reads "09/2024".
        if (QLineEdit* m = MesAno(*janela, p)) EXPECT_EQ(m->text(), QLatin1String(r.mesAnoAlteracao));
        EXPECT_FALSE(p->BotaoOk->isVisibleTo(p));
        EXPECT_EQ(p->BotaoDesiste->text(), "Volta");
        Clica(r.desiste);
        EXPECT_FALSE(Aberto(p));
        EXPECT_EQ(Linha(r), QStringList{QString::fromUtf8(r.linhaAlteracao)});

        // Deletion.
        Clica(r.exclui);
        // Deletion goes through the same panel and save button as the other operations; nothing is
        // removed until the question is answered Yes.
        ASSERT_TRUE(Aberto(p));
        EXPECT_EQ(p->RotuloOperacao->text(), "EXCLUI DADOS");
        dialogos.answerYes();
        Clica(r.salva);
        EXPECT_TRUE(Linha(r).isEmpty());
        EXPECT_EQ(Conta(QLatin1String(r.tabela)), antes);
        EXPECT_FALSE(Aberto(p));
        // Looks for the key instead of expecting an empty list, since document 1 stays in the
        // AI/NF and DE lists.
        EXPECT_EQ(Grade(p->Grade, {"CODIGO"}).contains(QString::number(r.chave)), false);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Each case fills the panel with the register's good insertion and then spoils one entry, so the
// message can only come from that entry. Every register has at least one case.
TEST_F(RegistrosDeducoes, EachRegisterRefusesItsBadInputBeforeTheQuestionAndWritesNothing) {
    // The upper limit in the year message moves with the calendar, so it is taken from today's
    // date and not written into the table.
    const QString ano = QString::number(QDate::currentDate().year());
    struct Recusa {
        const char* registro;
        const char* campo;   // the field typed wrong (null: the month/year or the kind)
        const char* texto;
        const char* mesAno;  // statements: the month/year typed instead of the good one
        int tipo;            // retained at source: the kind line chosen instead of the good one
        QString mensagem;
    };
    // Several cases mark a border with the good inputs: "1234.56" is refused while "1.234,56" is
    // accepted, a lone space counts as empty, and 31/02/2016 has the right form but is no real
    // day.
    const Recusa recusas[] = {
        {"DAE parcial", "MES", "13", nullptr, -1, "MÊS INVÁLIDO. Digite valores entre 1 e 12"},
        {"DAE total", "MES", "", nullptr, -1, "o campo MES deve ser preenchido"},
        {"GNRE parcial", "VALOR", "abc", nullptr, -1, "VALOR INVÁLIDO no campo VALOR: 'abc'"},
        {"GNRE total", "ANO", "1999", nullptr, -1, "o ano deve ser entre 2010 e " + ano},
        {"AI/NF", "DESCRICAO", "", nullptr, -1, "o campo DESCRIÇÃO deve ser preenchido"},
        {"AI/NF", "DATA", "", nullptr, -1, "o campo DATA DA LAVRATURA deve ser preenchido"},
        {"AI/NF parcial", "VALOR", "abc", nullptr, -1, "VALOR INVÁLIDO no campo VALOR: 'abc'"},
        {"AI/NF total", nullptr, nullptr, "13/2023", -1, "MÊS INVÁLIDO. Digite valores entre 1 e 12"},
        {"DE", "DATA", "31/02/2016", nullptr, -1,
         "DATA INVÁLIDA no campo DATA DA APRESENTAÇÃO: '31/02/2016' (digite dd/mm/aaaa)"},
        {"DE", "NUMERO", " ", nullptr, -1, "o campo NUMERO DA DEN.EXPONT. deve ser preenchido"},
        {"DE parcial", nullptr, nullptr, "00/2024", -1, "MÊS INVÁLIDO. Digite valores entre 1 e 12"},
        {"DE total", "VALOR", "", nullptr, -1, "o campo VALOR deve ser preenchido"},
        {"outros parcial", "DESCRICAO", "", nullptr, -1, "o campo DESCRIÇÃO deve ser preenchido"},
        {"outros total", "DATA", "30/02/2024", nullptr, -1,
         "DATA INVÁLIDA no campo DATA DA OCORRÊCIA: '30/02/2024' (digite dd/mm/aaaa)"},
        {"retido na fonte", "MES", "3a", nullptr, -1, "digite somente valores numéricos no campo MES"},
        {"retido na fonte", "ANO", "1999", nullptr, -1, "o ano deve ser entre 2010 e " + ano},
        {"retido na fonte", "DESCRICAO", "", nullptr, -1, "o campo DESCRICAO deve ser preenchido"},
        {"retido na fonte", "VALOR", "1234.56", nullptr, -1, "VALOR INVÁLIDO no campo VALOR: '1234.56'"},
        {"retido na fonte", nullptr, nullptr, nullptr, 0, "escolha no campo TIPO_RET uma das opções D1, D2, A1 ou Q1"},
    };
    // Kept in a variable for the whole loop because `r` points into it.
    const std::vector<Registro> registros = Registros();
    for (const Recusa& c : recusas) {
        // The null checks are needed: appending a null `const char*` to a std::string is undefined
        // behaviour.
        SCOPED_TRACE(std::string(c.registro) + " " + (c.campo ? c.campo : "") + " '" + (c.texto ? c.texto : "") + "'");
        const Registro* r = nullptr;
        for (const Registro& x : registros)
            if (QLatin1String(x.nome) == QLatin1String(c.registro)) r = &x;
        // Catches a case whose register name matches no line of the table.
        ASSERT_NE(r, nullptr);
        r->abre(*janela);
        CadastroPagina* p = janela.get()->*r->pagina;
        const int antes = Conta(QLatin1String(r->tabela));
        Clica(r->adiciona);
        Preenche(*r, p, r->inclusao, r->mesAnoInclusao, r->tipoInclusao);
        // Overwrites only the entry under test. For DAE parcial the panel holds year 2023, month 7
        // and value 1.234,56, and then MES becomes 13. A case without a field passes an empty list
        // and changes the month/year or the kind instead.
        Preenche(*r, p, c.campo ? Campos{{c.campo, c.texto}} : Campos{}, c.mesAno, c.tipo);
        dialogos.clear();
        // A Yes is ready although no question is expected: if the check let the input through, the
        // save would go ahead and the row count would reveal it.
        dialogos.answerYes();
        Clica(r->salva);
        // The specific message comes first and the general one after it; the order is part of what
        // is compared.
        EXPECT_EQ(dialogos.messages(), (QStringList{c.mensagem, "Não passou na consistência"}));
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(Aberto(p));
        EXPECT_EQ(Conta(QLatin1String(r->tabela)), antes);
        // The panel stays open after a refusal, so it is closed here before the next case, which
        // may use the same register, presses its insert button.
        Clica(r->desiste);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The row is deleted behind the window's back between opening the panel and saving. That also
// leaves the table as it was found, so the twin that follows still gets key 22.
TEST_F(RegistrosDeducoes, AnAlterationOfARowDeletedMeanwhileIsReportedWithItsSaveButtonAndKeepsThePanel) {
    for (const Registro& r : Registros()) {
        SCOPED_TRACE(r.nome);
        r.abre(*janela);
        CadastroPagina* p = janela.get()->*r.pagina;
        Clica(r.adiciona);
        Preenche(r, p, r.inclusao, r.mesAnoInclusao, r.tipoInclusao);
        dialogos.answerYes();
        Clica(r.salva);
        // Makes sure the row was really there, so that its absence later comes from the DELETE and
        // not from a failed insertion.
        ASSERT_EQ(Linha(r).size(), 1);

        ASSERT_TRUE(p->Tabela()->Locate(QStringLiteral("CODIGO"), r.chave));
        Clica(r.altera);
        Preenche(r, p, r.alteracao, r.mesAnoAlteracao, r.tipoAlteracao);
        // Someone else deletes the row while the panel is open.
        Sql(QStringLiteral("DELETE FROM %1 WHERE CODIGO = %2").arg(QLatin1String(r.tabela)).arg(r.chave));
        // Only the dialogs of the failing save are wanted from here on, not the question of the
        // insertion.
        dialogos.clear();
        dialogos.answerYes();
        Clica(r.salva);
        // The text names both the save button and the table. For the DAE twins the table is the
        // same, AUD101_ANTDAE, and only BitBtn2 or BitBtn47 tells which register failed.
        EXPECT_EQ(Erros(), QStringList{QStringLiteral("ERRO ROTINA FrCadastros3::") + QLatin1String(r.salva) +
                                       QStringLiteral(": O registro não foi encontrado na tabela ") +
                                       QLatin1String(r.tabela) +
                                       QStringLiteral(": excluído ou alterado por outro usuário")});
        // Nothing comes back and the panel keeps what was typed.
        EXPECT_TRUE(Linha(r).isEmpty());
        // Unlike a No, a failed save must not close the panel, or the user would lose what was
        // typed.
        EXPECT_TRUE(Aberto(p));
        Clica(r.desiste);
    }
}

}  // namespace
