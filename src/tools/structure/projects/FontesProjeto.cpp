/*
 * Produces two texts from the register: the table sources of the current database, built step by
 * step in one TPassaPar that the generator routines share, and the class description of the
 * current table, built as a plain list of lines. The two click handlers ask for the file name,
 * complete its extension and run the work inside janela::Protege. The generation walks tbtabs and
 * the class lines walk tbcpos, and neither walk puts its cursor back.
 */
#include "tools/structure/projects/FontesProjeto.h"

#include "common/Geralbrevanton_4.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "desktop/Table.h"
#include "tools/structure/generators/ClasseInf.h"
#include "tools/structure/generators/TPassaPar.h"
#include "tools/structure/generators/TabelasApp.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace pranchelo {

namespace {

QString texto(desktop::Table& t, const char* campo) { return t.FieldByName(QLatin1String(campo)).AsString(); }

// The chosen name, with the extension when it was typed without one.
QString comExtensao(const QString& nome, const QString& extensao) {
    // "cadastro" becomes "cadastro.cpp", while "cadastro.txt" stays as typed, since a suffix of
    // another kind also counts.
    return QFileInfo(nome).suffix().isEmpty() ? nome + QLatin1Char('.') + extensao : nome;
}

}  // namespace

QString PastaBancoProjeto(ConjuntosProjeto& c) {
    QString raiz = texto(c.tbbdados, "DiretorioRaiz");
    static const QRegularExpression drive(QStringLiteral("^([A-Za-z]):[\\\\/]?"));
    // For "C:\dados" the match takes three characters, and the remaining "dados" is joined to the
    // folder that stands for drive C. The separator is optional, so "C:dados" gives the same
    // result; a root without a drive letter is used as it is.
    if (const QRegularExpressionMatch m = drive.match(raiz); m.hasMatch())
        raiz = MontaCaminho(RaizDoDrive(m.captured(1)), raiz.mid(m.capturedLength()));
    return MontaCaminho(raiz, texto(c.tbbdados, "Diretorio"));
}

bool CriaFontesTabelasApp(ConjuntosProjeto& c, desktop::Table& tbcria, const QString& arquivo) {
    TPassaPar p;
    p.ListaAliases.Adiciona(texto(c.tbbdados, "NomeAlias"), texto(c.tbbdados, "Diretorio"), QStringLiteral("0"),
                            texto(c.tbbdados, "DiretorioRaiz"));
    // Index 0 is the alias just added to the new list, the one that describes the current
    // database.
    p.IndiceAlias = 0;
    p.NomeAlias = texto(c.tbbdados, "NomeAlias");
    p.Tabela = &tbcria;
    p.Sufixo.clear();
    p.ArquivoSaida = arquivo;
    CriaTextoInicial(p);

    // A table without fields has nothing to describe: it is passed over and
    // named at the end, and the walk goes on.
    const QString pasta = PastaBancoProjeto(c);
    QStringList semCampos;
    for (bool ha = c.tbtabs.FindFirst(); ha; ha = c.tbtabs.FindNext()) {
        const QString nome = texto(c.tbtabs, "NomeTabela");
        if (c.tbcpos.IsEmpty())
            semCampos << nome;
        else
            p.ArquivosTabelas << MontaCaminho(pasta, nome);
    }

    // These steps work on the same p and need ArquivosTabelas filled by the walk above; the
    // writing comes last, once the texts are closed.
    IncluiRotinasGeraisClasse(p);
    CriaTextoInstanciasProjeto(p);
    FechaTextoTabelasApp(p);
    CriaTextoInicializaAliases(p);
    // Recusada gets its message here; Falhou returns without one. The closing message is reached
    // after Gravados alone.
    switch (GravaTextosTabelasApp(p)) {
        case GravacaoTextos::Recusada:
            ui::dialogs().Message(QStringLiteral("nenhum arquivo foi gravado"));
            return false;
        case GravacaoTextos::Falhou: return false;
        case GravacaoTextos::Gravados: break;
    }
    QString mensagem = QStringLiteral("operacao concluida");
    if (!semCampos.isEmpty())
        mensagem += QString::fromUtf8("\ntabelas sem campos, não geradas: ") + semCampos.join(QStringLiteral(", "));
    for (const QString& aviso : AvisosIndicesNaoLidos(p)) mensagem += QLatin1Char('\n') + aviso;
    ui::dialogs().Message(mensagem);
    return true;
}

void BtCriaTabelasAppClick(ConjuntosProjeto& c, desktop::Table& tbcria, ui::FileDialog& salvar) {
    const QString filtroProprio = salvar.Filter;
    salvar.Filter = QStringLiteral("Arquivos Cpp (*.cpp);;Todos os Arquivos (*.*)");
    const bool escolheu = salvar.Execute();
    // The dialog belongs to the window, so its filter goes back before the answer is looked at; a
    // cancelled choice restores it too.
    salvar.Filter = filtroProprio;
    if (!escolheu) return;
    const QString arquivo = comExtensao(salvar.FileName, QStringLiteral("cpp"));
    janela::Protege([&] { CriaFontesTabelasApp(c, tbcria, arquivo); });
}

QStringList LinhasCriaClasse(ConjuntosProjeto& c) {
    QStringList l;
    // A table Clientes starts the text with "NomeClasse=TInfClientes"; five options set to 0
    // follow, then one line per field with the variable type derived from its Tipo.
    l << QStringLiteral("NomeClasse=TInf") + texto(c.tbtabs, "NomeTabela") << QStringLiteral("CriaOperadorAtribuicao=0")
      << QStringLiteral("CriaOperadorBool=0") << QStringLiteral("CriaOperadorNot=0") << QStringLiteral("CriaPassaTStringGrid=0")
      << QStringLiteral("CriaPassaTDataSet=0");
    desktop::Table& f = c.tbcpos;
    for (f.First(); !f.Eof(); f.Next())
        l << QStringLiteral("$01,public,") + TipoVariavelCampo(f.FieldByName(QStringLiteral("Tipo")).AsInteger()) +
                 QLatin1Char(',') + texto(f, "NomeCampo") + QStringLiteral(",,0,0,0");
    return l;
}

void BtExportaCriaClasseClick(ConjuntosProjeto& c, ui::FileDialog& salvar) {
    if (!salvar.Execute()) return;
    const QString arquivo = comExtensao(salvar.FileName, QStringLiteral("html"));
    janela::Protege([&] {
        // The lines are gathered before the file is touched, so a failure while reading the
        // register leaves an existing file unchanged.
        const QStringList linhas = LinhasCriaClasse(c);
        if (!PodeGravarArquivo(salvar.FileName, arquivo)) return;
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
        ui::dialogs().Message(QStringLiteral("exportado para ") + arquivo);
    });
}

}  // namespace pranchelo
