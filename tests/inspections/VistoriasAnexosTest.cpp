// The annexes page of the inspection window: entry from an opinion, the
// annex editor with its picker, the refusals before any write, change and
// deletion of the annex loaded into the editor, and the joining term read
// back from its PDF.

#include "VistoriaJanela.h"

#include "records/TInfOrgao.h"
#include "report/Preview.h"

#include <QDir>
#include <QFile>

namespace {

using T = TFrCadastrosApl;

// Seeds one process with one opinion, drives the annexes page through the window's click handlers,
// and judges the outcome by reading the annex table back as well as by the widgets. A test first
// writes any annexes it needs, then opens the page, since the list is queried on opening. Picker
// scripts and dialog answers are set before the click that uses them, because the handler runs the
// dialog before it returns. The second fixture adds a recorder of previews, so the printed term
// can be checked as text taken from its PDF.
const QString kVazia = "tabela vazia ou nenhum registro selecionado";

class VistoriasAnexos : public VistoriaJanela {
protected:
    void SetUp() override {
        VistoriaJanela::SetUp();
        // The process points at servant 123, order 77 and taxpayer 1001 from Registros. The page's
        // labels and the term show names from those rows, so they are seeded along with it.
        Registros();
        Sql("INSERT INTO VIST_PARECER_TIPO (CODIGO, DESCRICAO) VALUES (1, 'DEFERIMENTO')");
        Sql("INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (1, 'CONTRATO SOCIAL')");
        Sql("INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (2, 'PROCURACAO')");
        Sql("INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (3, 'RG')");
        Processo("00123");
        Sql("INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_DATA, PARECER_TIPO, PARECER_TEXTO) "
            "VALUES (12, '00123', '2021-03-05', 1, 'Somos pelo deferimento.')");
    }
    // An annex written straight into the table; keys from 101 stay clear
    // of the ones the editor draws.
    void Anexo(int codigo, int tipo, const QString& obs, int parecer = 12) {
        // A null QString becomes SQL NULL, while an empty one would be stored as ''. The term test
        // relies on this to get an annex without observation.
        Sql(QStringLiteral("INSERT INTO VIST_PARECER_ANEXOS3 (CODIGO, CODIGO_ANEXO, CODPARECER, OBS) "
                           "VALUES (%1, %2, %3, %4)")
                .arg(codigo)
                .arg(tipo)
                .arg(parecer)
                .arg(obs.isNull() ? QStringLiteral("NULL") : "'" + obs + "'"));
    }
    // The annexes page of opinion 12 of process 00123.
    void AbreAnexos() {
        // Follows the user's path: list, process, opinions, annexes. Each step works on the row
        // selected in the one before, so the order matters. A failed ASSERT in this helper ends
        // only the helper, not the test that called it.
        w->MostraProcessos(QString());
        VaiPara("00123");
        w->DBGrid1DblClick();
        w->Button20Click();
        ASSERT_TRUE(w->DBGrid4->DataSet()->Locate("CODIGO", 12));
        w->Button1Click();
        ASSERT_EQ(w->PageControl4->ActivePage(), w->TabSheet4_4);
    }
    // The annexes of opinion 12, "CODIGO|CODIGO_ANEXO|OBS" each, by key.
    QStringList Anexos() {
        // COALESCE is needed because joining a NULL with || makes the whole line NULL. With it, an
        // annex without observation still shows, as "101|2|<null>".
        return Coluna("SELECT CODIGO || '|' || CODIGO_ANEXO || '|' || COALESCE(OBS, '<null>') L "
                      "FROM VIST_PARECER_ANEXOS3 WHERE CODPARECER = 12 ORDER BY CODIGO",
                      "L");
    }
    // Needs AbreAnexos first, as the grid has its rows only while the page is open.
    void VaiParaAnexo(int codigo) { ASSERT_TRUE(w->DBGrid10->DataSet()->Locate("CODIGO", codigo)) << codigo; }
    QString AnexoAtual() { return std::as_const(*w->DBGrid10->DataSet()).FieldByName("CODIGO").AsString(); }
};

TEST_F(VistoriasAnexos, TheAnnexesOfAnOpinionAreAddedThroughThePickerAndListedWithTheirTypes) {
    AbreAnexos();
    EXPECT_EQ(w->LabelAnxProcesso->text(), "00123");
    EXPECT_EQ(w->LabelAnxParecer->text(), "12");
    EXPECT_EQ(w->LabelAnxContrib->text(), "ALFA COMERCIO LTDA");
    EXPECT_EQ(w->LabelAnxTipo->text(), "DEFERIMENTO");
    EXPECT_TRUE(w->GroupBoxAnexo->isHidden());
    EXPECT_TRUE(w->Button1->isEnabled());

    // The key expected for the new annex, one past the generator's value. It is read before the
    // editor opens, so it holds whether the key is drawn on opening or on writing.
    const int chave = Generator("VIST_PARECER_ANEXOS3") + 1;
    w->BitBtn25Click();
    EXPECT_FALSE(w->GroupBoxAnexo->isHidden());
    EXPECT_EQ(w->LabelOpAnexo->text(), "INCLUSÃO");
    EXPECT_EQ(w->EditAnexoParecer->text(), "12");
    EXPECT_EQ(w->EditAnexoCodigo->text(), "");
    EXPECT_EQ(w->EditAnexoDocto->text(), "");
    // The script has to be in place before Button23Click, which runs the picker and returns only
    // when it has closed.
    EscolheNoCadastro(&T::PaginaTiposAnexosParecer, "CODIGO", "2");
    w->Button23Click();
    EXPECT_EQ(w->EditAnexoDocto->text(), "2");
    // A cancelled picker leaves the box as it was.
    EscolheNoCadastro(&T::PaginaTiposAnexosParecer, "CODIGO", QString());
    w->Button23Click();
    EXPECT_EQ(w->EditAnexoDocto->text(), "2");
    // The apostrophe would end a quoted SQL literal and the accent depends on the character set.
    // Reading the same text back from the table shows that both survive the write.
    w->EditAnexoObs->setText("cópia d'água");
    dialogs.answerYes();
    w->BitBtn23Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    EXPECT_EQ(Anexos(), QStringList{QString::number(chave) + "|2|cópia d'água"});
    EXPECT_TRUE(w->GroupBoxAnexo->isHidden());
    fb::Query* lista = w->DBGrid10->DataSet();
    ASSERT_EQ(lista->RecordCount(), 1);
    // The description is not stored with the annex: type 2 leads to PROCURACAO in the register of
    // annex types.
    EXPECT_EQ(std::as_const(*lista).FieldByName("DESCRICAO").AsString(), "PROCURACAO");
    EXPECT_EQ(std::as_const(*lista).FieldByName("CODPARECER").AsString(), "12");

    // Answered no: nothing is written and the editor closes.
    w->BitBtn25Click();
    // A registered type, so the entry passes the checks and reaches the question. With a bad one
    // the refusal would come first and the editor would stay open.
    w->EditAnexoDocto->setText("1");
    dialogs.answerNo();
    w->BitBtn23Click();
    EXPECT_EQ(Anexos().size(), 1);
    EXPECT_TRUE(w->GroupBoxAnexo->isHidden());
    // Cancela closes it too.
    w->BitBtn25Click();
    w->BitBtn24Click();
    EXPECT_TRUE(w->GroupBoxAnexo->isHidden());

    // Retorna gives the list back and shows the opinions.
    w->BitBtn22Click();
    EXPECT_EQ(w->PageControl4->ActivePage(), w->TabSheet4_1);
    EXPECT_EQ(w->DBGrid10->dataSource(), nullptr);
}

TEST_F(VistoriasAnexos, ChangeAndDeletionActOnTheAnnexInTheEditorWhateverRowIsClickedAfter) {
    Anexo(101, 1, "original");
    Anexo(102, 3, "outro");
    AbreAnexos();
    VaiParaAnexo(101);
    w->BitBtn26Click();
    EXPECT_EQ(w->LabelOpAnexo->text(), "ALTERACÃO");
    EXPECT_EQ(w->EditAnexoCodigo->text(), "101");
    // The key is locked during a change, so the write can only go to the annex that was loaded.
    EXPECT_FALSE(w->EditAnexoCodigo->isEnabled());
    EXPECT_EQ(w->EditAnexoDocto->text(), "1");
    EXPECT_EQ(w->EditAnexoParecer->text(), "12");
    EXPECT_EQ(w->EditAnexoObs->text(), "original");
    w->EditAnexoDocto->setText("2");
    // An emptied observation is expected as NULL in the table, not as an empty string.
    w->EditAnexoObs->setText("");
    // Moves the list away between loading and confirming. If the write took its key from the
    // current row, 102 would be altered instead of 101.
    VaiParaAnexo(102);
    dialogs.answerYes();
    w->BitBtn23Click();
    EXPECT_EQ(Anexos(), (QStringList{"101|2|<null>", "102|3|outro"}));

    VaiParaAnexo(101);
    w->BitBtn27Click();
    EXPECT_EQ(w->LabelOpAnexo->text(), "EXCLUSÃO");
    EXPECT_EQ(w->EditAnexoCodigo->text(), "101");
    VaiParaAnexo(102);
    // Drops the question recorded for the change, so that the comparison below sees only the
    // deletion's.
    dialogs.clear();
    dialogs.answerYes();
    w->BitBtn23Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma EXCLUSÃO. Confirma esta operação?"});
    EXPECT_EQ(Anexos(), QStringList{"102|3|outro"});
    EXPECT_EQ(w->DBGrid10->DataSet()->RecordCount(), 1);
}

TEST_F(VistoriasAnexos, AnEmptyListOrNoOpinionRefusesTheOperations) {
    AbreAnexos();
    // Change, deletion and the joining term each need a row in the list, so all three must give
    // the same message and leave the editor closed.
    for (void (TFrVistorias2::*acao)() :
         {&TFrVistorias2::BitBtn26Click, &TFrVistorias2::BitBtn27Click, &TFrVistorias2::Button24Click}) {
        dialogs.clear();
        (w.get()->*acao)();
        EXPECT_EQ(dialogs.messages(), QStringList{kVazia});
        EXPECT_TRUE(w->GroupBoxAnexo->isHidden());
    }
    // An annex of another opinion is not listed.
    Sql("INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_DATA) VALUES (13, '00123', '2021-04-01')");
    Anexo(101, 1, "do outro", 13);
    // The row was inserted behind the window's back, so the list has to be queried again before
    // its count means anything.
    w->MostraAnexosParecer();
    EXPECT_EQ(w->DBGrid10->DataSet()->RecordCount(), 0);

    w->BitBtn22Click();
    // Annexes go before the opinions they point at.
    Sql("DELETE FROM VIST_PARECER_ANEXOS3");
    Sql("DELETE FROM VIST_PROC_PARECERES");
    w->MostraPareceres(QString());
    // This refusal arrives as an exception, not as a recorded message, so its text is caught here
    // rather than read from dialogs.
    EXPECT_EQ(TextoDaExcecao([&] { w->Button1Click(); }).toStdString(), "nenhum paracer disponível");
    EXPECT_EQ(w->PageControl4->ActivePage(), w->TabSheet4_1);
}

TEST_F(VistoriasAnexos, TheDocumentTypeAndTheObservationAreRefusedBeforeTheQuestionAndTheEditorKeepsThem) {
    Anexo(101, 1, "original");
    AbreAnexos();
    // One message covers an empty box, a code with no row in the register, a text that is not
    // wholly a number, and zero.
    const QString tipo = "CODIGO DO DOCTO: deve ter o código de um tipo de documento cadastrado. Não pode.";
    struct Caso {
        int op;  // 1 inclusion, 2 change of annex 101
        const char* docto;
        QString obs;
        QString recusa;  // empty: written
    } const casos[] = {
        {1, "", "x", tipo},
        {1, "9", "x", tipo},
        {1, "2a", "x", tipo},
        {2, "0", "x", tipo},
        {1, "2", QString(201, 'o'), "OBS: com 201 caracteres, mais que 200. Não pode."},
        {2, "3", QString(201, 'o'), "OBS: com 201 caracteres, mais que 200. Não pode."},
        {2, " 3 ", QString(200, 'o'), ""},
    };
    // The register holds types 1 to 3, so "9" is a number without a row, while "2a" only starts
    // like a registered code. For the observation, 201 characters are one too many and 200 still
    // fit. The last case is also typed with spaces around the 3 and is stored as plain 3.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.docto) + " / " + std::to_string(c.obs.size()));
        dialogs.clear();
        const QStringList antes = Anexos();
        // A change loads the current row, so the list is put on 101 first. The editor may still be
        // open from the refusal before; the next click loads it afresh.
        if (c.op == 2) VaiParaAnexo(101);
        (c.op == 1 ? w->BitBtn25Click() : w->BitBtn26Click());
        w->EditAnexoDocto->setText(c.docto);
        w->EditAnexoObs->setText(c.obs);
        // Only the accepted case gets an answer, since a refused one must never reach the
        // question.
        if (c.recusa.isEmpty()) dialogs.answerYes();
        w->BitBtn23Click();
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
            EXPECT_EQ(Anexos(), QStringList{"101|3|" + QString(200, 'o')});
        } else {
            EXPECT_EQ(dialogs.messages(), QStringList{c.recusa});
            EXPECT_TRUE(dialogs.questions().isEmpty());
            EXPECT_EQ(Anexos(), antes);
            EXPECT_FALSE(w->GroupBoxAnexo->isHidden());
            EXPECT_EQ(w->EditAnexoDocto->text(), c.docto);
            EXPECT_EQ(w->EditAnexoObs->text(), c.obs);
        }
    }
}

// Adds what printing needs to the annexes fixture: previews recorded as PDF files, and known
// values in the global OrgaoAtual, whose texts appear on the term.
class VistoriasTermoJuntada : public VistoriasAnexos {
protected:
    void SetUp() override {
        VistoriasAnexos::SetUp();
        gravados = std::make_unique<report::RecordingPreviews>(programa->path());
        // The scope refers to the recorder, so it is created after it and released in TearDown
        // while the recorder still exists.
        escopo = std::make_unique<report::PreviewsScope>(*gravados);
        anterior = OrgaoAtual;
        OrgaoAtual.QUZ = "DIRETORIA REGIONAL NORTE";
        OrgaoAtual.MURZA = "AGENCIA DE PALMAS";
        OrgaoAtual.CIDADE = "CIDADE";
        OrgaoAtual.UF = "QZ";
    }
    void TearDown() override {
        // OrgaoAtual is shared by the whole test program; without this, later tests would see
        // these values.
        OrgaoAtual = anterior;
        escopo.reset();
        VistoriasAnexos::TearDown();
    }
    // The joining term of the annexes page, its pages joined by a marker.
    QString Imprime() {
        w->Button24Click();
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
        QStringList r;
        // Takes the newest PDF, because a test may print more than once. The marker between pages
        // lets a caller tell on which page a text stands.
        for (const QStringList& p : testsupport::PdfPages(gravados->pdfs().last())) r << p.join('\n');
        return r.join("\n<página>\n");
    }
    std::unique_ptr<report::RecordingPreviews> gravados;
    std::unique_ptr<report::PreviewsScope> escopo;
    TInfOrgao anterior;
};

TEST_F(VistoriasTermoJuntada, TheTermNumbersTheAnnexesInListOrderUnderTheProcessAndIsSignedByTheServant) {
    // Types not in key order, one without observation, one whose type is
    // not in the register (an older write): its description prints empty.
    Anexo(101, 3, "do sócio");
    Anexo(102, 1, QString());
    Anexo(103, 2, "pública");
    AbreAnexos();
    VaiParaAnexo(101);
    const QString texto = Imprime();
    // The numbers follow the list, not the types: keys 101, 102 and 103 with types 3, 1 and 2 give
    // RG, CONTRATO SOCIAL and PROCURACAO. The date is that of the opinion, 2021-03-05, not the day
    // of the test.
    for (const char* t : {"TERMO DE JUNTADA DE DOCUMENTOS", "PROCESSO: 00123", "NOME / RAZÃO SOCIAL: ALFA COMERCIO LTDA",
                          "CNPJ: 11222333000181", "INSCRIÇÃO ESTADUAL: 1001",
                          "NESTA DATA, FAÇO A JUNTADA DOS SEGUINTES DOCUMENTOS:", "1) RG do sócio\n2) CONTRATO SOCIAL\n3) "
                          "PROCURACAO pública", "CIDADE - QZ, 05 de marco de 2021", "JOSE DA SILVA",
                          "AUDITOR cadastro 123", "DIRETORIA REGIONAL NORTE", "AGENCIA DE PALMAS"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_EQ(testsupport::PdfPageCount(gravados->pdfs().last()), 1);
    // The walk leaves the list on its last row.
    EXPECT_EQ(AnexoAtual(), "103");

    // Type 7 has no row in the register. The annex must still be listed and keep its number, with
    // nothing where the description would stand.
    Anexo(104, 7, "sem tipo");
    w->MostraAnexosParecer();
    EXPECT_TRUE(Imprime().contains("4) sem tipo"));
}

TEST_F(VistoriasTermoJuntada, ALongListOfDocumentsGoesOnOverTheNextPagesWithTheSignatureAfterIt) {
    // Forty annexes whose observations take two lines each: eighty lines,
    // more than the space under the heading of one page.
    QString resto;
    // Seventeen blocks of nine letters and a space make 170 characters; with "item01 " in front
    // the observation has 177, below the limit of 200.
    for (int k = 0; k < 17; ++k) resto += QString(9, 'b') + ' ';
    for (int i = 1; i <= 40; ++i) Anexo(100 + i, 3, QStringLiteral("item%1 ").arg(i, 2, 10, QLatin1Char('0')) + resto);
    AbreAnexos();
    VaiParaAnexo(101);
    const QString texto = Imprime();
    QFile::remove(QDir(testsupport::pagesForReview()).filePath("vistoria_termo_juntada_longo.pdf"));
    // QFile::copy does not overwrite, so a copy left by an earlier run has to be removed first.
    QFile::copy(gravados->pdfs().last(), QDir(testsupport::pagesForReview()).filePath("vistoria_termo_juntada_longo.pdf"));
    const int paginas = testsupport::PdfPageCount(gravados->pdfs().last());
    // The exact number of pages depends on fonts and layout, so only the overflow to a second page
    // is required.
    EXPECT_GE(paginas, 2);
    for (int i = 1; i <= 40; ++i) {
        const QString linha = QStringLiteral("%1) RG item%2 ").arg(i).arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(texto.contains(linha)) << linha.toStdString();
    }
    // Each block counts once because a space follows it. A total of 680 means that no block was
    // lost, repeated or split at a line or page break.
    EXPECT_EQ(int(texto.count(QString(9, 'b'))), 40 * 17);
    // The heading on every page, the signature once, after the last line.
    EXPECT_EQ(int(texto.count("TERMO DE JUNTADA DE DOCUMENTOS")), paginas);
    // Sections count from zero, so paginas - 1 is the last page: with three pages, section 2.
    EXPECT_TRUE(texto.section("<página>", paginas - 1).contains("AUDITOR cadastro 123"));
    EXPECT_LT(texto.indexOf("40) RG item40"), texto.indexOf("AUDITOR cadastro 123"));
}

}  // namespace
