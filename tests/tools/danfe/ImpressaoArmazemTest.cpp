// The real NF-e files imported by the main program's import window and their
// texts stored by its stored-text pass, then printed by the printer's main
// window from the audit file: every stored text through "Exibe DANFE", and an
// imported file through a double click on its row. The import runs on a store
// of its own; its file then takes the place of the 2020 audit file of the
// printer's program folder. Also the audit module's rule for a stored
// cancellation.
#include "CorpusSupport.h"
#include "ImportWindowFixture.h"
#include "LumarqueteFixture.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Query.h"
#include "report/Preview.h"
#include "tools/danfe/app/DModDbApl.h"
#include "tools/danfe/app/DModDbEmp.h"
#include "tools/danfe/app/GeralLumarquete.h"
#include "tools/danfe/app/Lumarquete_Ini.h"
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/report/LmqNFeDANFCeFortes.h"
#include "tools/danfe/report/LmqNFeDANFeRL.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <iterator>
#include <memory>

using namespace lumarquete;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

QString TextoPdf(const QString& pdf) {
    QStringList linhas;
    for (const QStringList& p : testsupport::PdfPages(pdf)) linhas << p;
    return linhas.join(QLatin1Char(' '));
}

// The digits of the infNFe Id the corpus file writes.
QString ChaveDoArquivo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
}

// A double click on the grid, as the window receives it (its handler runs
// guarded: what it raises goes to the box).
void DuploClique(ui::DBGrid* grade) {
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), grade->viewport()->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grade->viewport(), &e);
}

}  // namespace

TEST(ImpressaoArmazem, StoredTextsOfTheImportedCorpusPrintAndStoredCancellationsMarkTheirNotes) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    testsupport::TempFolder xmls, copia, pdfs;
    const QDir corpus(testsupport::corpusDir() + QStringLiteral("/nfe"));
    for (const QString& nome : corpus.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        ASSERT_TRUE(QFile::copy(corpus.filePath(nome), xmls.file(nome)));
    auto arquivoDe = [&](const char* prefixo) {
        const QStringList n = QDir(xmls.path()).entryList({u8(prefixo) + QStringLiteral("_*.xml")}, QDir::Files);
        return n.size() == 1 ? xmls.file(n.front()) : QString();
    };
    const QString chave26 = ChaveDoArquivo(arquivoDe("26"));
    const QString chave27 = ChaveDoArquivo(arquivoDe("27"));
    ASSERT_EQ(chave26.size(), 44);
    ASSERT_EQ(chave27.size(), 44);

    // The import and the stored-text pass, in the main program's window.
    const QString importado = copia.file(QStringLiteral("AUD.GDB"));
    {
        xmlteste::JanelaImportacao t;
        TFrIniDllXmlNfe2& w = *t.janela;
        ASSERT_TRUE(w.Prepara());
        xmlteste::ImportaPasta(t, xmls.path());
        const QStringList textosAntes = t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_ARQXML_2"));
        EXPECT_EQ(textosAntes, QStringList{QStringLiteral("0")}) << "the import itself stores no text";
        w.Button72->click();
        w.Button73->click();
        EXPECT_TRUE(w.Memo9->toPlainText().startsWith(QStringLiteral("textos gravados: "))) << w.Memo9->toPlainText();
        EXPECT_TRUE(w.Memo9->toPlainText().endsWith(QStringLiteral("arquivos não encontrados: 0; não gravados: 0")))
            << w.Memo9->toPlainText();
        t.janela.reset();
        t.armazem.xml->FechaBancoDeDados();
        ASSERT_TRUE(QFile::copy(t.armazem.Caminho(), importado));
    }

    LumarqueteFixture fixture;
    ASSERT_TRUE(fixture.Pronto());
    const QString auditoria = fixture.ArquivoAuditoria(QStringLiteral("12345678000195"), 2020);
    ASSERT_TRUE(QFile::remove(auditoria));
    ASSERT_TRUE(QFile::copy(importado, auditoria));
    QFile::setPermissions(auditoria, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                         QFile::ReadOther | QFile::WriteOther);

    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    report::RecordingPreviews previas{pdfs.path()};
    report::PreviewsScope escopoPrevias{previas};
    const TFrMensBrevanton2::Relator anterior =
        TFrMensBrevanton2::DefineRelator([](const QString&, const QStringList&, const QString&) {});
    TInfServico::Limpa();
    auto apl = std::make_unique<Tdmdbapl>();
    dmdbapl = apl.get();
    auto emp = std::make_unique<Tdmdbemp>();
    dmdbemp = emp.get();
    testsupport::TempFolder executaveis;
    {
        QFile f(executaveis.file(QStringLiteral("Brevanton2")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto janela = std::make_unique<TFrLumarqueteIni>(nullptr, executaveis.path());
    janela->show();
    TFrLumarqueteIni& w = *janela;
    w.Button1->click();
    ASSERT_TRUE(w.DBGrid1->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(1)));
    w.DBGrid1DblClick();
    ASSERT_TRUE(w.DBGrid2->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(10)));
    w.DBGrid2DblClick();
    ASSERT_TRUE(w.DBGrid3->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(101)));
    w.DBGrid3DblClick();
    w.Button6->click();
    ASSERT_TRUE(w.Button3->isEnabled());

    // Every stored text prints; the two whose cancellation is stored print
    // as cancelled, the NFC-e as the cancelled receipt.
    fb::Query* textos = w.DBGrid5->DataSet();
    ASSERT_TRUE(textos && textos->Active());
    int impressos = 0, linhas = 0;
    bool viu26 = false, viu27 = false;
    for (textos->First(); !textos->Eof(); textos->Next()) {
        ++linhas;
        dialogos.clear();
        const int jobs = previas.count();
        w.Button3->click();
        EXPECT_TRUE(dialogos.messages().isEmpty()) << textos->FieldByName(QStringLiteral("INFNFE_ID")).AsString().toStdString()
                                                   << ": " << dialogos.messages().join('\n').toStdString();
        if (previas.count() != jobs + 1) continue;
        ++impressos;
        const QString id = textos->FieldByName(QStringLiteral("INFNFE_ID")).AsString();
        if (id.endsWith(chave26)) {
            viu26 = true;
            // For a person to look at.
            testsupport::RenderFirstPage(previas.pdfs().back(), u8("lumarquete_26_cancelado"));
            const QString texto = TextoPdf(previas.pdfs().back());
            EXPECT_TRUE(texto.contains(u8("DOCUMENTO CANCELADO"))) << texto.toStdString();
        } else if (id.endsWith(chave27)) {
            viu27 = true;
            const QString texto = TextoPdf(previas.pdfs().back());
            EXPECT_TRUE(texto.contains(u8("NF-e CANCELADA"))) << texto.toStdString();
        }
    }
    EXPECT_EQ(linhas, 43);
    EXPECT_EQ(impressos, 43);
    EXPECT_TRUE(viu26);
    EXPECT_TRUE(viu27);

    // An imported file prints from its folder; moved away, it is not found.
    w.BitBtn6->click();
    w.Button7->click();
    fb::Query* arquivos = w.DBGrid6->DataSet();
    ASSERT_TRUE(arquivos && arquivos->Active());
    const QString nome51 = QFileInfo(arquivoDe("51")).fileName();
    ASSERT_TRUE(arquivos->Locate(QStringLiteral("NOMEARQ"), QVariant(nome51)));
    dialogos.clear();
    int jobs = previas.count();
    DuploClique(w.DBGrid6);
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
    ASSERT_EQ(previas.count(), jobs + 1);
    EXPECT_EQ(QFileInfo(w.Label18->text()).canonicalFilePath(), QFileInfo(arquivoDe("51")).canonicalFilePath());
    ASSERT_TRUE(QFile::rename(arquivoDe("51"), copia.file(nome51)));
    dialogos.clear();
    jobs = previas.count();
    DuploClique(w.DBGrid6);
    EXPECT_EQ(previas.count(), jobs);
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_EQ(dialogos.messages().front(), u8("Arquivo não encontrado: ") + w.Label18->text());

    janela.reset();
    emp.reset();
    apl.reset();
    TFrMensBrevanton2::DefineRelator(anterior);
    TInfServico::Limpa();
}

// The store's rule for a cancelled note: an event 110111 of the key that the
// authority accepted (101, 135, 136, 151, 155); a refused one, another event
// type, another key or a key longer than the column count for nothing. An
// older audit file without the events table reads as having none.
TEST(ImpressaoArmazem, OnlyAnAcceptedCancellationOfTheKeyCountsAndAFileWithoutEventsHasNone) {
    LumarqueteFixture fixture;
    ASSERT_TRUE(fixture.Pronto());
    const QString arquivo = fixture.ArquivoAuditoria(QStringLiteral("12345678000195"), 2020);
    struct Caso {
        const char* cstat;
        const char* tipo;
        bool cancela;
    };
    const Caso casos[] = {{"101", "110111", true},  {"135", "110111", true},  {"136", "110111", true},
                          {"151", "110111", true},  {"155", "110111", true},  {"573", "110111", false},
                          {"135", "110110", false}, {"100", "110111", false}};
    // One key a case: 43 digits ending in the case's number, and a last 9.
    auto chave = [](int i) { return QStringLiteral("3520011234567800019555001%1").arg(i, 18, 10, QLatin1Char('0')) + "9"; };
    QStringList comandos;
    for (int i = 0; i < int(std::size(casos)); ++i)
        comandos << QStringLiteral("INSERT INTO X380_EVENTOS (CODIGO, CHAVENFE, TPEVENTO, CSTAT) VALUES (%1, '%2', '%3', '%4')")
                        .arg(100 + i)
                        .arg(chave(i), QString::fromLatin1(casos[i].tipo), QString::fromLatin1(casos[i].cstat));
    LumarqueteFixture::Executa(arquivo, comandos);

    Tdmdbemp emp;
    emp.db.setParams(Tdmdbapl::Parametros(arquivo));
    emp.db.Open();
    for (int i = 0; i < int(std::size(casos)); ++i) {
        ASSERT_EQ(chave(i).size(), 44);
        EXPECT_EQ(emp.CancelamentoGravado(chave(i)), casos[i].cancela) << casos[i].cstat << " " << casos[i].tipo;
    }
    EXPECT_FALSE(emp.CancelamentoGravado(chave(99)));
    EXPECT_FALSE(emp.CancelamentoGravado(chave(0) + "1"));
    emp.db.Close();

    // An older file: no events table.
    testsupport::TempFolder antiga;
    const QString semEventos = antiga.file(QStringLiteral("ANTIGO.GDB"));
    xmlteste::CriaArquivo(semEventos);
    emp.db.setParams(Tdmdbapl::Parametros(semEventos));
    emp.db.Open();
    EXPECT_FALSE(emp.CancelamentoGravado(chave(1)));
    emp.db.Close();
}
