#pragma once

// The fixture of the anticipation reports: copies of a new audit database
// and a new application database, both query modules bound to them as the
// program's globals, a program folder with the acting user's signature
// picture, the report catalogue, a taxpayer and a user, and the previews
// recorded as PDF files. Datasets are small tables with the column names of
// the anticipation procedures and queries.

#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "reports/RelatoriosComum.h"
#include "reports/TFrRelatorios.h"
#include "reports/TFrRelatorios2.h"
#include "db/application/TListRelatorios.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

class AnticipationReports : public ::testing::Test {
protected:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ASSERT_TRUE(CopiaAuditoriaModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        Abre(aud, QStringLiteral("AUD.GDB"));
        Abre(apl, QStringLiteral("APL.GDB"));
        dm.AtribuiDb(&aud, &aud.DefaultTransaction());
        dmApl.AtribuiDb(&apl, &apl.DefaultTransaction());
        dm.AtribuiModuloApl(&dmApl);
        dmarquivos = &dm;
        dmarquivosapl = &dmApl;
        relatorAnterior = TFrMensBrevanton2::DefineRelator([](const QString&, const QStringList&, const QString&) {});
        previas = std::make_unique<report::RecordingPreviews>(programa.path());
        escopoPrevias = std::make_unique<report::PreviewsScope>(*previas);
        MontaCatalogoRelatorios();
        servicoAntes = servico;
        usuarioAntes = UsuarioAtual;
        orgaoAntes = OrgaoAtual;
        servico.Empresa.nome = QStringLiteral("MERCADO SÃO JOÃO LTDA");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("271234567");
        servico.Estab.CNPJ = QStringLiteral("12345678000190");
        servico.Estab.LOGRADOURO = QStringLiteral("RUA A");
        servico.Estab.NUMERO = QStringLiteral("10");
        servico.Estab.MUNICIPIO = QStringLiteral("ARACAJU");
        servico.Estab.UF = QStringLiteral("SE");
        OrgaoAtual.QUZ_ABREV = QStringLiteral("DIRETORIA DE FISCALIZAÇÃO");
        OrgaoAtual.MURZA = QStringLiteral("INSPETORIA DE ANTECIPAÇÃO");
        UsuarioAtual.CODIGO = QStringLiteral("1");
        UsuarioAtual.CADASTRO = QStringLiteral("4455");  // printed as the auditor's registration
        UsuarioAtual.NOME = QStringLiteral("ZULMIRA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITORA");
        SemTitulosRelatorios = false;
        // The signature picture in the program's Imagens folder; the
        // default signature of every anticipation report and the
        // coordinates of report 32.
        ASSERT_TRUE(QDir(programa.path()).mkpath(QStringLiteral("Imagens")));
        QImage figura(120, 40, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        ASSERT_TRUE(figura.save(programa.file(QStringLiteral("Imagens/zulmira.png"))));
        for (int numero : {31, 32, 33, 41, 42, 43})
            Sql(apl, QStringLiteral("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, "
                                    "PATH_ASSINA, POS_ESQ_ASSINA, POS_TOPO_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, "
                                    "STRETCH_ASSINA) VALUES (%1, 1, 'R', 1, '%1', 'C:\\ASSINA\\zulmira.png', 300, 0, "
                                    "120, 40, 1)")
                             .arg(numero));
        Sql(apl, QStringLiteral("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA, "
                                "LARGURA_ASSINA, ALTURA_ASSINA, POS_TOPO_ASSINA, POS_ESQ_ASSINA, STRETCH_ASSINA) "
                                "VALUES (1, 1, 32, '%1', 120, 40, 0, 300, 1)")
                     .arg(programa.file(QStringLiteral("Imagens/zulmira.png"))));
    }
    void TearDown() override {
        delete FrRelatorios;
        FrRelatorios = nullptr;
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        escopoPrevias.reset();
        SemTitulosRelatorios = false;
        servico = servicoAntes;
        UsuarioAtual = usuarioAntes;
        OrgaoAtual = orgaoAntes;
        ListaRelatorios.Limpa();
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        dmarquivos = nullptr;
        dmarquivosapl = nullptr;
        dm.AtribuiDb(nullptr, nullptr);
        dmApl.AtribuiDb(nullptr, nullptr);
        for (fb::Database* db : {&aud, &apl}) {
            if (!db->Connected()) continue;
            if (db->DefaultTransaction().InTransaction()) db->DefaultTransaction().Commit();
            db->Close();
        }
        escopo.reset();
    }
    void Abre(fb::Database& db, const QString& arquivo) {
        fb::ConnectParams p;
        p.databaseName = pasta.file(arquivo);
        p.password = QStringLiteral("masterkey");
        db.setParams(p);
        db.Open();
        db.DefaultTransaction().StartTransaction();
    }
    void Sql(fb::Database& db, const QString& s) {
        db.ExecuteImmediate(s);
        db.DefaultTransaction().CommitRetaining();
    }
    void Sql(const QString& s) { Sql(aud, s); }

    // A sender and an entry note of the audit.
    void Remetente(int codigo, const QString& cnpj, const QString& nome) {
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) VALUES (%1, 1, %2, '%3', "
                           "'SP')")
                .arg(codigo)
                .arg(cnpj, nome));
    }
    void Nota(int codigo, int numero, const QString& emissao, const QString& entrada, int remetente,
              const QString& total = QStringLiteral("0")) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, "
                           "VLRTOTNOTA) VALUES (%1, %2, %3, '%4', '%5', %6)")
                .arg(codigo)
                .arg(remetente)
                .arg(numero)
                .arg(emissao, entrada, total));
    }

    // An open query over the rows of a table, in the order of its ORDEM.
    std::unique_ptr<fb::Query> Dados(const QString& tabela) {
        auto q = std::make_unique<fb::Query>(aud, &aud.DefaultTransaction());
        q->setSql(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" ORDER BY ORDEM"));
        q->Open();
        return q;
    }

    // The PDF of the last preview, page by page.
    QList<QStringList> Paginas() { return testsupport::PdfPages(previas->pdfs().last()); }
    int Figuras(int pagina) {
        int n = 0;
        for (const report::Item& it : previas->last().pages.at(size_t(pagina)).items)
            n += it.kind == report::Item::Kind::Image && it.text == QLatin1String("assinatura");
        return n;
    }
    // Saves page 1 of the last PDF as a picture for review.
    void Guarda(const QString& nome) {
        EXPECT_FALSE(testsupport::RenderFirstPage(previas->pdfs().last(), nome).isEmpty()) << nome.toStdString();
    }

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database aud, apl;
    Tdmarquivos dm;
    Tdmarquivosapl dmApl;
    TFrMensBrevanton2::Relator relatorAnterior;
    std::unique_ptr<report::RecordingPreviews> previas;
    std::unique_ptr<report::PreviewsScope> escopoPrevias;
    TInfServico servicoAntes;
    TInfUsuario usuarioAntes;
    TInfOrgao orgaoAntes;
};

// The lines expected appear in the page in this order (others may come
// between them); the message names the first one missing.
inline ::testing::AssertionResult LinhasEmOrdem(const QStringList& pagina, const QStringList& esperadas) {
    int de = 0;
    for (const QString& e : esperadas) {
        const int i = pagina.indexOf(e, de);
        if (i < 0)
            return ::testing::AssertionFailure() << "missing, or out of order: \"" << e.toStdString() << "\"\npage:\n"
                                                 << pagina.join('\n').toStdString();
        de = i + 1;
    }
    return ::testing::AssertionSuccess();
}

// Runs f, expecting an exception; returns its text.
template <class F>
QString FalhaDe(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nada lançado>");
}
