// The CFOP conversions on the CFOP page's conversion sub-page: a change or
// deletion acts on the pair it was started on, a pair already there is
// refused, the exports hold the pairs the filtered list shows (byte for byte
// against files written by hand), and an import replaces the table whole or
// leaves it as it was.

#include "CadastrosAuditoriaTeste.h"
#include "GravacaoQueFalha.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>

namespace {

using registros::CadastroPagina;

// Starts each test with six CFOPs and three conversions, 5102 to 1102, 5405 to 1403 and 6102 to
// 2102, and the window open on the conversion sub-page. The expected lists in the tests below are
// worked out from exactly these rows, so a change to them reaches nearly every test of this
// fixture and of the one derived from it.
class ConversaoCfop : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // Both tables are emptied first because Pares() compares the whole conversion table, so a
        // row left from elsewhere would break the exact lists.
        Sql("DELETE FROM AUD_15_CONVERTE_CFOP");
        Sql("DELETE FROM AUD_14_CAD_CFOP");
        // Two origins described as "mercadoria", one not.
        const char* cfops[][2] = {{"5102", "Venda de mercadoria"}, {"5405", "Venda de mercadoria com ST"},
                                  {"6102", "Venda interestadual"}, {"1102", "Compra para comercializacao"},
                                  {"1403", "Compra com ST"},       {"2102", "Compra interestadual"}};
        for (const auto& c : cfops)
            Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (%1, 'SS', '%2')")
                    .arg(QLatin1String(c[0]), QLatin1String(c[1])));
        // Each string is the whole VALUES list, origin first: "5102, 1102" becomes VALUES (5102,
        // 1102).
        for (const char* par : {"5102, 1102", "5405, 1403", "6102, 2102"})
            Sql(QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (%1)").arg(QLatin1String(par)));
        // Opened only after the inserts, so the grid's dataset already has the rows VaiPara looks
        // for.
        janela->AbreCadCfop(QString());
        janela->Button117Click();
    }
    // Not virtual: the derived fixture declares its own P() for another page, and which one a test
    // gets depends on the fixture named in its TEST_F.
    CadastroPagina* P() { return janela->PaginaConverteCfopFiltro; }
    // The conversion table itself, not what the grid shows, as "origin|destination" strings. The
    // ORDER BY keeps the comparison independent of the order in which the rows were stored.
    QStringList Pares() {
        return Linhas("SELECT CFOP_ORIGEM, CFOP_DESTINO FROM AUD_15_CONVERTE_CFOP ORDER BY CFOP_ORIGEM, CFOP_DESTINO");
    }
    // Moves the grid's cursor by origin alone, which is enough while each origin has one pair. A
    // failed ASSERT leaves only this helper; the test that called it goes on.
    void VaiPara(int origem) {
        ASSERT_TRUE(janela->DBGrid62->DataSet()->Locate(QStringLiteral("CFOP_ORIGEM"), origem)) << origem;
    }
    // The marker returned for a file that does not open keeps a missing file apart from an empty
    // one when contents are compared.
    static QByteArray Conteudo(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
    // Writes the bytes as given, without text mode, so that CRLF, a NUL or a missing last line end
    // reach the import unchanged. The QFile closes on return, which puts the contents on disk
    // before the window reads them.
    QString Arquivo(const char* nome, const QByteArray& conteudo) {
        const QString caminho = pasta.file(QLatin1String(nome));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        return caminho;
    }
};

TEST_F(ConversaoCfop, ChangesAndDeletionsActOnThePairTheyWereStartedOn) {
    // The filter column the sub-page starts with. The export test types a word of the origin's
    // description and relies on this choice without setting it.
    EXPECT_EQ(janela->ComboBox5->currentText(), QStringLiteral("DESCRICAO_ORIGEM"));
    // Alteration started on 5102, saved after the cursor went to 6102.
    VaiPara(5102);
    // The alteration remembers its pair here. Moving the cursor to 6102 before the save shows
    // whether the statement uses that pair or the current row.
    Clica("Button115");
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("ALTERACÃO"));
    EXPECT_EQ(janela->LabelDescOrigem->text(), QStringLiteral("Venda de mercadoria"));
    Digita(P(), "CFOP_DESTINO", "1403");
    VaiPara(6102);
    // The answer is queued before the click, since the click runs the whole save, question
    // included, before it returns.
    dialogos.answerYes();
    Clica("BitBtn105");
    // Only 5102 changed destination, from 1102 to 1403. Had the save followed the cursor,
    // 6102|2102 would have been the row altered.
    EXPECT_EQ(Pares(), (QStringList{"5102|1403", "5405|1403", "6102|2102"}));
    // Deletion started on 5405, saved after the cursor went to 5102.
    VaiPara(5405);
    Clica("Button116");
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("EXCLUSÃO"));
    VaiPara(5102);
    dialogos.answerYes();
    Clica("BitBtn105");
    // 5405|1403 is gone and 5102, where the cursor stood at the save, is still there.
    EXPECT_EQ(Pares(), (QStringList{"5102|1403", "6102|2102"}));
    EXPECT_TRUE(janela->ConverteCfopAlterada);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// What must be unique is the pair, not the origin: 5102 with 1102 exists and is refused, while
// 5102 with 2102 is a second destination of the same origin and goes in.
TEST_F(ConversaoCfop, APairAlreadyThereIsRefusedAndASecondDestinationIsAdded) {
    struct Caso {
        const char* origem;
        const char* destino;
        bool aceito;
    };
    for (const Caso c : {Caso{"5102", "1102", false}, Caso{"5102", "2102", true}}) {
        SCOPED_TRACE(c.destino);
        // Erros() must hold only what this case raised, as the first case leaves an error behind.
        dialogos.clear();
        Clica("Button114");
        // A new record starts with no description, so none lingers from a row or a case before it.
        EXPECT_EQ(janela->LabelDescOrigem->text(), QString());
        P()->EditChave->setText(QLatin1String(c.origem));
        Digita(P(), "CFOP_DESTINO", c.destino);
        // Both cases are confirmed, so the outcome depends on the pair and not on the answer.
        dialogos.answerYes();
        Clica("BitBtn105");
        EXPECT_EQ(Erros().isEmpty(), c.aceito) << Erros().join(" | ").toStdString();
        if (!c.aceito) {
            EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn105Click: ")));
            // After a refusal the edit panel stays open with what was typed. BitBtn106 then
            // abandons it, so the next case can start a new record.
            EXPECT_TRUE(P()->Painel->isVisibleTo(P()));
            Clica("BitBtn106");
        }
    }
    EXPECT_EQ(Pares(), (QStringList{"5102|1102", "5102|2102", "5405|1403", "6102|2102"}));
}

TEST_F(ConversaoCfop, ExportsHoldTheFilteredPairsAndTheirImportLeavesOnlyThose) {
    // The word is in the descriptions of 5102 and 5405 but not in that of 6102, "Venda
    // interestadual", so the filtered list has two of the three pairs.
    janela->Edit186->setText(QStringLiteral("mercadoria"));
    janela->Edit186Enter();
    const QString sql = pasta.file(QStringLiteral("exporta converte cfop.sql"));
    const QString txt = pasta.file(QStringLiteral("ExportaTxtConverteCFOP.txt"));
    dialogos.answerSaveFile(sql);
    Clica("Button118");
    dialogos.answerSaveFile(txt);
    Clica("Button120");
    EXPECT_EQ(Conteudo(sql), Conteudo(testsupport::fixturePath(QStringLiteral("registers/converte_cfop_filtrado.sql"))));
    EXPECT_EQ(Conteudo(txt), Conteudo(testsupport::fixturePath(QStringLiteral("registers/converte_cfop_filtrado.txt"))));
    // Exporting a filtered list takes nothing out of the table: the pair left out of the files is
    // still stored.
    EXPECT_EQ(Pares().size(), 3);
    // The SQL file back: the table holds only its pairs.
    janela->ConverteCfopAlterada = false;
    // Answers in the order the import asks: the file first, then the consent to delete everything.
    dialogos.answerOpenFile(sql).answerYes();
    Clica("Button119");
    EXPECT_EQ(dialogos.questions().value(0),
              QStringLiteral("exclui todos os registros desta tabela e importa os registros do arquivo ") + sql +
                  QLatin1Char('?'));
    // 6102|2102 is lost because the import replaces the whole table, including pairs the filter
    // had hidden when the file was written.
    EXPECT_EQ(Pares(), (QStringList{"5102|1102", "5405|1403"}));
    EXPECT_TRUE(janela->ConverteCfopAlterada);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// The exports of the list on a full disk and in a folder that refuses:
// said, nothing offered to open, the earlier file whole.
TEST_F(ConversaoCfop, AnExportThatCannotBeWrittenIsSaidAndTheEarlierFileStays) {
    QDir().mkpath(pasta.file(QStringLiteral("saida")));
    const QString arquivo = pasta.file(QStringLiteral("saida/converte.txt"));
    for (const char* botao : {"Button118", "Button120"}) {
        SCOPED_TRACE(botao);
        // The lambda is one attempt at the export. It clears the dialogs first, so that it returns
        // only its own texts, and it adds the questions to the messages so that an offer to open
        // the file would show up too.
        gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
            dialogos.clear();
            dialogos.answerSaveFile(arquivo);
            Clica(botao);
            return dialogos.messages() + dialogos.questions();
        });
    }
}

TEST_F(ConversaoCfop, ImportsReplaceTheTableWholeOrLeaveItAsItWas) {
    // Each line carries its own CRLF, so cases can join lines, put an empty one between them, or
    // cut the last two bytes to get a file without its final line end.
    const QByteArray linha1 = "INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( 7101, 1101 )\r\n";
    const QByteArray linha2 = "INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( 7102, 1102 )\r\n";
    struct Caso {
        const char* nome;
        // Button119 imports SQL and Button121 text; the button also decides the name of the file
        // written for the case.
        const char* botao;
        // A QByteArray, since some contents have a NUL or run to megabytes.
        QByteArray conteudo;
        QStringList pares;     // the table afterwards
        const char* mensagem;  // the end of the last message; empty: an error
        const char* erro = "";  // part of the error
        int linha = 0;          // the line the error names, when it names one
    };
    // Must match the pairs inserted anew for each case below, as it is what a refused import has
    // to leave.
    const QStringList antes{"5102|1102", "5405|1403", "6102|2102"};
    // The two formats differ in strictness: a SQL line out of format is skipped and counted, while
    // a text line that is short or has a bad code refuses the file. An unfinished last line is the
    // exception: "7102;110" is left out and the lines before it stored, whereas "7102;1102" is
    // whole and is stored with a notice. Positions count from 1: in "7102;11" followed by a NUL,
    // seven characters come first and the NUL is at position 8. A '#' holds its place because a
    // literal NUL would end the C string.
    const Caso casos[] = {
        {"SQL com linha vazia", "Button119", linha1 + "\r\n" + linha2, {"7101|1101", "7102|1102"},
         "\n1 linha(s) fora do formato do arquivo, ignorada(s)"},
        // A TXT line is refused naming its line and its field, every bad
        // line of the file said; nothing of the file is stored.
        {"TXT com linha de um código", "Button121", "7101;1101\r\n7102;1102\r\n5102\r\n", antes, "",
         "] recusado:\nlinha 3: 1 campo(s), o leiaute pede 2; a tabela"},
        // The fields after the pair are not read.
        {"TXT com um campo a mais", "Button121", "7101;1101;5102\r\n7102;1102;\r\n", {"7101|1101", "7102|1102"},
         "ExportaTxtConverteCFOP.txt"},
        {"TXT com código sem dígitos", "Button121", "7101;1101\r\nX;1102\r\n7102;Y\r\n", antes, "",
         "] recusado:\nlinha 2: campo 1 (CFOP_ORIGEM): 'X' não é um código de 4 dígitos\n"
         "linha 3: campo 2 (CFOP_DESTINO): 'Y' não é um código de 4 dígitos; a tabela"},
        // The last code cut at the end of the file: refused, and the line
        // named as one without its end.
        // A code cut closing the file: that line left out and named.
        {"TXT cortado no último código", "Button121", "7101;1101\r\n7102;110", {"7101|1101"},
         "ExportaTxtConverteCFOP.txt\nlinha 2: campo 2 (CFOP_DESTINO): '110' não é um código de 4 dígitos\n"
         "linha 2: última linha sem fim de linha: o arquivo pode estar cortado; a linha ficou de fora, as anteriores "
         "foram lidas"},
        // Nothing to store, a NUL or a code of megabytes: the table as it was.
        {"TXT vazio", "Button121", "", antes, "", "sem nenhum par de CFOP"},
        {"TXT de fins de linha", "Button121", QByteArray(3000, '\r'), antes, "", "sem nenhum par de CFOP"},
        {"SQL fora do formato", "Button119", "\x89PNG\r\n\x1a\n", antes, "", "sem nenhum par de CFOP"},
        {"NUL", "Button121", QByteArray("7101;1101\r\n7102;11#02\r\n").replace('#', '\0'), antes, "",
         "] recusado:\nlinha 2: byte NUL na posição 8; a tabela"},
        {"código de 5 MB", "Button121", "7101;1101\r\n" + QByteArray(5000000, 'X') + ";1102\r\n", antes, "",
         "] recusado:\nlinha 2: campo 1 (CFOP_ORIGEM): 'XXXX"},
        // A code of other than four digits, 1000 to 9999, in either place and
        // either file, refuses the file naming its line.
        {"TXT com destino de cinco dígitos", "Button121", "7101;1101\r\n5102;51020\r\n", antes, "",
         "] recusado:\nlinha 2: campo 2 (CFOP_DESTINO): '51020' não é um código de 4 dígitos; a tabela"},
        {"TXT com zero à esquerda", "Button121", "0510;1102\r\n", antes, "",
         "] recusado:\nlinha 1: campo 1 (CFOP_ORIGEM): CFOP inválido (0510): o CFOP tem quatro dígitos, de 1000 a 9999; "
         "a tabela"},
        {"TXT com par repetido", "Button121", "7101;1101\r\n7102;1102\r\n7101;1101\r\n", antes, "",
         "] recusado:\nlinha 3: par repetido no arquivo (7101, 1101); a tabela"},
        {"SQL com origem de cinco dígitos", "Button119",
         linha1 + "INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( 51020, 1102 )\r\n", antes, "",
         "]: CFOP origem inválido (51020)", 2},
        {"SQL com origem de três dígitos", "Button119",
         "INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( 999, 1102 )\r\n", antes, "",
         "]: CFOP origem inválido (999): o CFOP tem", 1},
        {"SQL com destino negativo", "Button119",
         "INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( 5102, -1102 )\r\n", antes, "",
         "]: CFOP destino inválido (-1102)", 1},
        {"TXT nos limites", "Button121", "1000;9999\r\n", {"1000|9999"}, "ExportaTxtConverteCFOP.txt"},
        {"TXT válido", "Button121", "7101;1101\r\n7102;1102\r\n", {"7101|1101", "7102|1102"}, "ExportaTxtConverteCFOP.txt"},
        // The last line without its end: stored as read, and named.
        {"TXT sem fim na última linha", "Button121", "7101;1101\r\n7102;1102", {"7101|1101", "7102|1102"},
         "ExportaTxtConverteCFOP.txt\nlinha 2: última linha sem fim de linha: o arquivo pode estar cortado"},
        {"SQL sem fim na última linha", "Button119", linha1 + linha2.left(linha2.size() - 2), {"7101|1101", "7102|1102"},
         "cfop.sql\nlinha 2: última linha sem fim de linha: o arquivo pode estar cortado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case starts from the same three pairs, because the accepted imports before it
        // replaced the table.
        Sql("DELETE FROM AUD_15_CONVERTE_CFOP");
        for (const char* par : {"5102, 1102", "5405, 1403", "6102, 2102"})
            Sql(QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (%1)").arg(QLatin1String(par)));
        dialogos.clear();
        // The names are fixed because several expected messages end with the file's name.
        const QString arquivo = Arquivo(QLatin1String(c.botao) == QLatin1String("Button119") ? "exporta converte cfop.sql"
                                                                                             : "ExportaTxtConverteCFOP.txt",
                                        c.conteudo);
        dialogos.answerOpenFile(arquivo).answerYes();
        Clica(c.botao);
        // Checked for accepted and refused files alike, since a refusal that had already deleted
        // or inserted rows would show here.
        EXPECT_EQ(Pares(), c.pares);
        // An empty mensagem marks a case that must fail; any other text means the import succeeds
        // and its first message ends that way.
        if (*c.mensagem) {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
            EXPECT_TRUE(Mensagens().value(0).endsWith(QString::fromUtf8(c.mensagem))) << Mensagens().value(0).toStdString();
        } else {
            // An ASSERT, because the checks that follow index the first error.
            ASSERT_EQ(Erros().size(), 1);
            EXPECT_TRUE(Erros()[0].endsWith(QStringLiteral("; a tabela ficou como estava"))) << Erros()[0].left(300).toStdString();
            EXPECT_TRUE(Erros()[0].contains(QString::fromUtf8(c.erro))) << Erros()[0].left(300).toStdString();
            // Only the SQL cases with a bad code set a line; the text cases carry theirs inside
            // erro.
            if (c.linha > 0)
                EXPECT_TRUE(Erros()[0].contains(QStringLiteral("linha %1 do arquivo [").arg(c.linha) + arquivo + QLatin1Char(']')))
                    << Erros()[0].left(300).toStdString();
            // Matters for the field of five million characters: the error quotes its beginning and
            // must stay short enough to read.
            EXPECT_LT(Erros()[0].size(), 1000) << "a field quoted whole";
        }
    }
    // A refused question and a missing file change nothing.
    dialogos.clear();
    // The file exists and is chosen, but the consent to replace the table is denied.
    dialogos.answerOpenFile(pasta.file(QStringLiteral("ExportaTxtConverteCFOP.txt"))).answerNo();
    Clica("Button121");
    const QString ausente = pasta.file(QStringLiteral("nao_existe.sql"));
    dialogos.answerOpenFile(ausente);
    Clica("Button119");
    // The single message belongs to the missing file, so the declined import said nothing.
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("arquivo ") + ausente + QStringLiteral(" não existe")});
    // These are the pairs the last case of the table stored.
    EXPECT_EQ(Pares(), (QStringList{"7101|1101", "7102|1102"}));
}

}  // namespace

namespace {

// The entry-to-exit conversion page, its CFOP pickers scripted: each "<<<"
// answers the next code of the list (an empty code: nothing chosen).
class ConversoesEntradaSaida : public ConversaoCfop {
protected:
    // Builds on the base fixture's rows and window, then redirects two things that live outside
    // the test object: the list the conversion lookup reads and the CFOP picker. Both end up
    // pointing into this object, so TearDown has to undo them.
    void SetUp() override {
        ConversaoCfop::SetUp();
        listaAnterior = Geralbrevanton::ListaConverteCfop;
        Geralbrevanton::ListaConverteCfop = &lista;
        TFrCadastros::EscolheCfopConsulta = [this] {
            TInfCfop cfop;
            // Codes are taken in order, one per picker click. An exhausted list acts like an empty
            // code and gives back a blank TInfCfop, as when the user chooses nothing.
            const QString codigo = escolhas.isEmpty() ? QString() : escolhas.takeFirst();
            if (!codigo.isEmpty()) {
                fb::Query q(aud, &aud.DefaultTransaction());
                q.setSql(QStringLiteral("SELECT * FROM AUD_14_CAD_CFOP WHERE CODIGO = ") + codigo);
                q.Open();
                cfop.PreencheDoDataSet(q);
            }
            return cfop;
        };
        janela->AbreConversoesCfop(QString());
    }
    void TearDown() override {
        // The picker captured this fixture and is static, so it would outlive it. Clearing it also
        // leaves the tests of the base fixture without a picker, whatever the run order.
        TFrCadastros::EscolheCfopConsulta = nullptr;
        Geralbrevanton::ListaConverteCfop = listaAnterior;
        ConversaoCfop::TearDown();
    }
    // Hides the base fixture's P(), as VaiPara below hides its namesake: here both mean the
    // entry-to-exit page and its grid. A test that needs the filter sub-page names it directly.
    CadastroPagina* P() { return janela->PaginaConversoesCfop; }
    void VaiPara(int origem) {
        ASSERT_TRUE(janela->DBGrid94->DataSet()->Locate(QStringLiteral("CFOP_ORIGEM"), origem)) << origem;
    }
    // Codes still to be picked; a test lists the origin before the destination because it clicks
    // the pickers in that order.
    QStringList escolhas;
    // Stands in for the program's conversion list and starts empty, so a lookup finds nothing
    // until the window fills it.
    QStringList lista;
    QStringList* listaAnterior = nullptr;
};

TEST_F(ConversoesEntradaSaida, PairsComeFromThePickersAndAreCheckedBeforeAnyStatement) {
    struct Caso {
        const char* nome;
        const char* botao;   // Adiciona or Altera
        // Zero means the cursor is not moved, for the cases that add a pair.
        int linha;           // the row Altera starts on
        QStringList escolhas;
        const char* recusa;  // empty: saved
    };
    // The unchanged alteration picks nothing, so the pair saved is still 6102 with 2102 and is
    // refused as already there. In the last case the second picker returns a blank CFOP, which
    // leaves the destination missing.
    const Caso casos[] = {
        {"outro destino da mesma origem", "Button281", 0, {"5102", "1403"}, ""},
        {"par existente", "Button281", 0, {"5405", "1403"},
         "CFOP_ORIGEM (5405) com CFOP_DESTINO (1403) já têm conversão cadastradas"},
        {"alteração sem mudança", "Button282", 6102, {}, "CFOP_ORIGEM (6102) com CFOP_DESTINO (2102) já têm conversão cadastradas"},
        {"sem destino", "Button281", 0, {"5102", ""}, "falta definir CFOP ORIGEM e/ou falta definir CFOP_destino"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.clear();
        if (c.linha) VaiPara(c.linha);
        Clica(c.botao);
        // Neither box can be typed in on this page, so a code gets there only from a row or a
        // picker.
        EXPECT_TRUE(P()->EditChave->isReadOnly());
        EXPECT_FALSE(P()->Edit(QStringLiteral("CFOP_DESTINO"))->isEnabled());
        escolhas = c.escolhas;
        if (!escolhas.isEmpty()) {
            Clica("Button285");
            Clica("Button286");
        }
        // A yes is queued only where a question is expected. The refused cases must stop before
        // it, which the empty list of questions confirms.
        if (!*c.recusa) dialogos.answerYes();
        Clica("BitBtn174");
        if (*c.recusa) {
            EXPECT_EQ(Mensagens(), (QStringList{QString::fromUtf8(c.recusa), QStringLiteral("Não passou na consistência")}));
            EXPECT_TRUE(dialogos.questions().isEmpty());
            // Leaves the refused edit, so the next case does not begin inside it.
            Clica("BitBtn175");
        } else {
            EXPECT_EQ(janela->LabelConvDestino->text(), QStringLiteral("Compra com ST"));
        }
    }
    // Of the four cases only the first changed the table, adding 5102|1403 beside 5102|1102.
    EXPECT_EQ(Pares(), (QStringList{"5102|1102", "5102|1403", "5405|1403", "6102|2102"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ConversoesEntradaSaida, AChangeReachesTheConversionLookupOnceTheWindowCloses) {
    // Replaces the modal run of the window: the lambda does the user's work while
    // MostraConverteCfop waits for it to return, so checks inside it see the state before closing.
    janela->MostraModal = [&] {
        VaiPara(6102);
        Clica("Button282");
        escolhas = {"6102", "1102"};
        Clica("Button285");
        Clica("Button286");
        dialogos.answerYes();
        // The pair is already saved, yet the lookup still finds nothing for 6102, because the list
        // is filled only after the lambda returns.
        Clica("BitBtn174");
        // The list has not followed yet.
        EXPECT_EQ(Geralbrevanton::CfopConvertido(QStringLiteral("6102")), QString());
        return 2;
    };
    janela->MostraConverteCfop();
    EXPECT_EQ(Pares(), (QStringList{"5102|1102", "5405|1403", "6102|1102"}));
    EXPECT_EQ(Geralbrevanton::CfopConvertido(QStringLiteral("6102")), QStringLiteral("1102"));
    // Closing also detaches the grid from its data source.
    EXPECT_EQ(janela->DBGrid94->dataSource(), nullptr);
    // Opened and closed without a change: the list is not read again.
    lista = QStringList{"antes"};
    // The list now holds a marker that is no conversion. If closing without a change read the
    // table again, the marker would be replaced.
    janela->MostraModal = [] { return 2; };
    janela->MostraConverteCfop();
    EXPECT_EQ(lista, QStringList{"antes"});
}

TEST_F(ConversoesEntradaSaida, VerShowsTheRowWithVoltaAndADeclinedExportStaysUnopened) {
    // The row is shown for reading only: there is no OK button, the cancel button reads "Volta"
    // and the picker is disabled.
    VaiPara(5405);
    Clica("Button284");
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("CONSULTA DADOS"));
    EXPECT_EQ(P()->BotaoDesiste->text(), QStringLiteral("Volta"));
    EXPECT_FALSE(P()->BotaoOk->isVisibleTo(P()));
    EXPECT_EQ(P()->EditChave->text(), QStringLiteral("5405"));
    EXPECT_FALSE(janela->Button285->isEnabled());
    Clica("BitBtn175");

    QStringList abertos;
    // Files are recorded rather than opened. The previous opener is kept and put back below, since
    // the lambda refers to a local list that ends with this test.
    Rotinasgerais::AbridorArquivo anterior =
        Rotinasgerais::DefineAbridorArquivo([&abertos](const QString& c) { abertos << c; });
    const QString txt = pasta.file(QStringLiteral("ExportaTxtConverteCFOP.txt"));
    // Two exports to the same file, the first declined and the second accepted. One entry in
    // abertos therefore means that only the yes opened it.
    for (bool ver : {false, true}) {
        dialogos.answerSaveFile(txt);
        if (ver) dialogos.answerYes();
        else dialogos.answerNo();
        Clica("Button289");
    }
    Rotinasgerais::DefineAbridorArquivo(anterior);
    EXPECT_EQ(abertos, QStringList{txt});
    // No filter is set in this test, so all three pairs are in the file, one per line with CRLF.
    EXPECT_EQ(Conteudo(txt), QByteArray("5102;1102\r\n5405;1403\r\n6102;2102\r\n"));
    EXPECT_EQ(dialogos.questions().value(0),
              QStringLiteral("REGISTROS EXPORTADOS PARA O ARQUIVO ") + txt + QStringLiteral(". Quer vê-lo?"));

    // The text file back, less one line: the list shows the new contents.
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("5102;1102\r\n6102;2102\r\n");
    // Closed before the import so that the bytes are written out, and so that the same QFile can
    // be opened again further down.
    f.close();
    dialogos.clear();
    dialogos.answerOpenFile(txt).answerYes();
    Clica("Button290");
    // Read from the grid's data source rather than by a new query, which shows that the list on
    // screen was refreshed after the import.
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid94->dataSource(), {"CFOP_ORIGEM"}), (QStringList{"5102", "6102"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // A complete file imports without any message on this page, while the sub-page's import
    // reports the file it read.
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    // Its last line without its end: stored as read, and named.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("5102;1102\r\n6102;2102");
    f.close();
    dialogos.clear();
    dialogos.answerOpenFile(txt).answerYes();
    Clica("Button290");
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid94->dataSource(), {"CFOP_ORIGEM"}), (QStringList{"5102", "6102"}));
    EXPECT_EQ(Mensagens(), QStringList{"linha 2: última linha sem fim de linha: o arquivo pode estar cortado"});
}

}  // namespace

namespace {

// The entry and exit conversions' exports on a full disk and in a folder
// that refuses: said, nothing offered to open, the earlier file whole.
TEST_F(ConversoesEntradaSaida, AnExportThatCannotBeWrittenIsSaidAndTheEarlierFileStays) {
    QDir().mkpath(pasta.file(QStringLiteral("saida")));
    const QString arquivo = pasta.file(QStringLiteral("saida/conversoes.txt"));
    for (const char* botao : {"Button287", "Button289"}) {
        SCOPED_TRACE(botao);
        // As on the sub-page, each attempt clears the dialogs and returns messages and questions
        // together, so an offer to open the file cannot pass unnoticed.
        gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
            dialogos.clear();
            dialogos.answerSaveFile(arquivo);
            Clica(botao);
            return dialogos.messages() + dialogos.questions();
        });
    }
}

TEST_F(ConversoesEntradaSaida, TheSubPagePickersFillTheBoxesWithTheirDescriptions) {
    // Clica looks buttons up by name in the whole window, so the sub-page's controls can be used
    // although the entry-to-exit page was opened last.
    Clica("Button114");
    escolhas = {"5405", "2102"};
    Clica("Button122");
    Clica("Button123");
    // P() would give the entry-to-exit page here, so the sub-page is taken from the window.
    CadastroPagina* s = janela->PaginaConverteCfopFiltro;
    EXPECT_EQ(s->EditChave->text(), QStringLiteral("5405"));
    EXPECT_EQ(s->Edit(QStringLiteral("CFOP_DESTINO"))->text(), QStringLiteral("2102"));
    EXPECT_EQ(janela->LabelDescOrigem->text(), QStringLiteral("Venda de mercadoria com ST"));
    EXPECT_EQ(janela->LabelDescDestino->text(), QStringLiteral("Compra interestadual"));
    // Nothing chosen: the boxes stay.
    escolhas = {QString()};
    // The blank CFOP returned must not erase the 5405 picked before.
    Clica("Button122");
    EXPECT_EQ(s->EditChave->text(), QStringLiteral("5405"));
    dialogos.answerYes();
    Clica("BitBtn105");
    // 5405 already goes to 1403, so this is a second destination for it.
    EXPECT_TRUE(Pares().contains(QStringLiteral("5405|2102")));
}

// Uses the base fixture, which sets no picker: both picker buttons are disabled and the origin box
// accepts typing, so a pair can still be entered.
TEST_F(ConversaoCfop, WithoutTheQueryWindowsPickerTheCodesAreTypedOnly) {
    Clica("Button114");
    EXPECT_FALSE(janela->Button122->isEnabled());
    EXPECT_FALSE(janela->Button123->isEnabled());
    EXPECT_FALSE(P()->EditChave->isReadOnly());
}

}  // namespace
