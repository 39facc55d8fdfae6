// The main window's prefix-removal page: the folder selection, the files of
// the chosen folder and the renaming, which never replaces a file.

#include "MiradutoFixture.h"

#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// Works the prefix-removal page of a real main window over a temporary folder tree, then reads
// back the list boxes, the files, the saved setting and the dialogs. The folder dialog is replaced
// by a function that hands out raiz, so a test sets raiz, writes its files and calls Renomeia,
// which clicks the three buttons in the order a user would. The current service is global state,
// cleared before and after each test.
struct Pagina {
    Pagina() {
        // An empty raiz plays the cancelled dialog, since the function then returns false. The
        // proposed start folder is recorded at each call.
        p.w->EscolhePasta = [this](const QString& inicio, QString& escolhida) {
            inicios << inicio;
            escolhida = raiz;
            return !raiz.isEmpty();
        };
        miraduto::ServicoAtual.Limpa();
    }
    ~Pagina() { miraduto::ServicoAtual.Limpa(); }
    QString Em(const QString& relativo) const { return QDir::toNativeSeparators(arvore.file(relativo)); }
    static QStringList Itens(const QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    // The user's road: the activity, the folder, "Renomeia".
    void Renomeia() {
        p.w->Button15->click();
        p.w->BitBtn8->click();
        p.w->BitBtn7->click();
    }
    // Reads the settings file afresh, so only what was really saved counts; the default text tells
    // a key that was never written from one that is empty.
    QString Lembrada() {
        return ini::IniFile(p.Cfg()).ReadString("DIRETORIOS", "RETIRA_IMP_DO_NOME_XML", QStringLiteral("(nenhuma)"));
    }

    Programa p;
    testsupport::TempFolder arvore;
    QString raiz;
    QStringList inicios;
};

}  // namespace

TEST(MiradutoPrefixRemoval, EachPrefixedNameLosesOnePrefixAndATakenNameStopsTheRun) {
    Pagina t;
    t.raiz = QDir::toNativeSeparators(t.arvore.path());
    // name written -> name after "Renomeia" (a file whose name is taken keeps
    // its own, and so does every file after it).
    const QList<std::pair<const char*, const char*>> casos{
        {"imp_a.xml", "a.xml"},          {"IMP_b.xml", "b.xml"},      {"imp_imp_c.xml", "imp_c.xml"},
        {"sem_prefixo.xml", "sem_prefixo.xml"}, {"imp_e.txt", "imp_e.txt"}, {"sub/d.xml", "sub/d.xml"},
        {"sub/imp_d.xml", "sub/imp_d.xml"}, {"sub/imp_f.xml", "sub/imp_f.xml"},
    };
    // Each file contains its original name, so after the run its content tells which file ended up
    // under a name and would reveal a replaced one.
    for (const auto& [antes, depois] : casos) Grava(t.Em(QLatin1String(antes)), QByteArray("conteudo de ") + antes);

    t.Renomeia();
    EXPECT_EQ(t.p.w->PageControl1->ActivePageIndex(), 5);
    // Nothing is remembered yet, so the dialog is offered the application's own folder.
    EXPECT_EQ(t.inicios, QStringList{Rotinasgerais::DiretorioAplicacao()});
    EXPECT_EQ(Pagina::Itens(t.p.w->ListBox4), (QStringList{t.raiz, t.Em("sub")}));
    // Only the chosen folder's own XML files are listed: imp_e.txt is left out by its extension,
    // the files of sub by their place.
    EXPECT_EQ(Pagina::Itens(t.p.w->ListBox5),
              (QStringList{"imp_a.xml", "IMP_b.xml", "imp_imp_c.xml", "sem_prefixo.xml"})) << "names in name order, any case";
    EXPECT_EQ(t.Lembrada(), t.raiz);
    // The root comes first, so its three prefixed files are renamed, imp_imp_c.xml losing just one
    // prefix. In sub, imp_d.xml would become d.xml, which exists; the run stops there, and
    // imp_f.xml keeps its name although f.xml is free.
    for (const auto& [antes, depois] : casos)
        EXPECT_EQ(Le(t.Em(QLatin1String(depois))), QByteArray("conteudo de ") + antes) << antes;
    EXPECT_EQ(Erros(t.p.dialogos),
              QStringList{QStringLiteral("alguma coisa saiu errado: o arquivo não foi renomeado\n") + t.Em("sub/imp_d.xml")});
    EXPECT_FALSE(t.p.dialogos.messages().contains(QStringLiteral("operação concluída")));
    EXPECT_TRUE(t.p.dialogos.questions().isEmpty()) << "nothing is asked";
}

TEST(MiradutoPrefixRemoval, FilesOnlyInSubfoldersAreRenamedThoughTheRootIsNotRemembered) {
    Pagina t;
    t.raiz = QDir::toNativeSeparators(t.arvore.path());
    Grava(t.Em("um/imp_a.xml"), "a");
    Grava(t.Em("um/dois/imp_b.XML"), "b");
    t.Renomeia();
    EXPECT_EQ(Pagina::Itens(t.p.w->ListBox4), (QStringList{t.raiz, t.Em("um"), t.Em("um/dois")}));
    // The file list covers the root alone, which has no file of its own, yet the renaming below
    // reaches both levels of subfolders.
    EXPECT_EQ(t.p.w->ListBox5->count(), 0);
    EXPECT_EQ(t.Lembrada(), QStringLiteral("(nenhuma)"));
    EXPECT_EQ(Le(t.Em("um/a.xml")), "a");
    // The extension is matched in any case and keeps its own spelling.
    EXPECT_EQ(Le(t.Em("um/dois/b.XML")), "b");
    EXPECT_EQ(t.p.dialogos.messages().last(), QStringLiteral("operação concluída"));

    // The dialog cancelled: the lists stay empty, nothing is renamed.
    t.raiz.clear();
    Grava(t.Em("imp_c.xml"), "c");
    t.Renomeia();
    // The cancelled choice also cleared the folders listed by the run before, which leaves the
    // rename button nothing to work on.
    EXPECT_EQ(t.p.w->ListBox4->count(), 0);
    EXPECT_TRUE(QFileInfo::exists(t.Em("imp_c.xml")));
}
