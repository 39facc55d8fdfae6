#include "registers/TFrCadastrosAplPaginas.h"

#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using registros::ModuloAplicacao;

namespace cadastrosapl {

namespace {

registros::Definicao DefinicaoDe(TFrCadastrosApl& w, const LinhaPagina& l) {
    registros::Definicao d;
    d.titulo = QString::fromUtf8(l.titulo);
    d.tabela = l.tabela;
    d.colunas = l.colunas;
    d.forma = l.forma;
    d.comVer = l.comVer;
    d.consistencia = false;
    d.larguraMaxima = l.largura;
    d.rotuloChave = QString::fromUtf8(l.rotuloChave);
    d.tituloPainel = QString::fromUtf8(l.tituloPainel);
    d.rotuloRetorna = QString::fromUtf8(l.rotuloRetorna);
    d.rotuloOk = QString::fromUtf8(l.rotuloOk);
    d.textoErroPainel = QString::fromUtf8(l.erroPainel);
    d.textoErroOperacao = QString::fromUtf8(l.erroOperacao);
    d.prefixoErroSalva = QString::fromUtf8(l.prefixoErro);
    const QStringList n = QString::fromLatin1(l.nomes).split(QLatin1Char(' '));
    const auto nome = [&n](int i) { return n.value(i) == QLatin1String("-") ? QString() : n.value(i); };
    d.nomeGrade = nome(0);
    d.nomeRetorna = nome(1);
    d.nomeAdiciona = nome(2);
    d.nomeAltera = nome(3);
    d.nomeExclui = nome(4);
    d.nomeVer = nome(5);
    d.nomePainel = nome(6);
    d.nomeOk = nome(7);
    d.nomeDesiste = nome(8);
    d.nomePagina = l.caminho.last() + QStringLiteral("_Pagina");
    const ConsultaPagina consulta = l.consulta;
    TFrCadastrosApl* janela = &w;
    d.consulta = [consulta, janela](const QString& ordem) { return consulta(*janela, ordem); };
    if (l.ajuste) l.ajuste(d);
    return d;
}

// A page's key edit and column edits take the designer's names.
void NomeiaEdits(registros::CadastroPagina* p, const LinhaPagina& l) {
    const QStringList n = QString::fromLatin1(l.nomes).split(QLatin1Char(' '));
    if (n.size() <= 9) return;
    p->EditChave->setObjectName(n[9]);
    for (int i = 0; i < p->Edits.size() && 10 + i < n.size(); ++i) p->Edits[i]->setObjectName(n[10 + i]);
}

const QStringList& CaptionsUsuario() {
    static const QStringList c{QStringLiteral("CÓDIGO:"), QStringLiteral("NOME:"), QStringLiteral("FUNÇÃO:"),
                               QStringLiteral("ARQUIVO ASSINATURA:"), QStringLiteral("ALTURA:"),
                               QStringLiteral("LARGURA:"), QStringLiteral("TOPO:"), QStringLiteral("ESQUERDA:"),
                               QStringLiteral("STRETCH:")};
    return c;
}
const QStringList& CamposUsuario() {
    static const QStringList c{QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("FUNCAO"),
                               QStringLiteral("PATH_ASSINA"), QStringLiteral("ALTURA_ASSINA"),
                               QStringLiteral("LARGURA_ASSINA"), QStringLiteral("POS_TOPO_ASSINA"),
                               QStringLiteral("POS_ESQ_ASSINA"), QStringLiteral("STRETCH_ASSINA")};
    return c;
}

}  // namespace

QGroupBox* BlocoUsuario(QWidget* pai, const QString& nome) {
    auto* g = new QGroupBox(QStringLiteral(" DADOS DO USUÁRIO "), pai);
    g->setObjectName(nome);
    auto* gl = new QGridLayout(g);
    for (int i = 0; i < CamposUsuario().size(); ++i) {
        gl->addWidget(new QLabel(CaptionsUsuario()[i], g), i / 3, (i % 3) * 2);
        auto* valor = new QLabel(g);
        valor->setObjectName(QStringLiteral("LabelUsuario") + CamposUsuario()[i]);
        gl->addWidget(valor, i / 3, (i % 3) * 2 + 1);
    }
    return g;
}

bool PegaUsuario(registros::CadastroPagina* usuarios, QGroupBox* bloco, QString& codigo) {
    if (usuarios->ChaveAtual().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return false;
    }
    const fb::Query& u = *usuarios->Dados();
    codigo = usuarios->ChaveAtual();
    for (const QString& campo : CamposUsuario())
        bloco->findChild<QLabel*>(QStringLiteral("LabelUsuario") + campo)
            ->setText(text::TextoParaJanela(u.FieldByName(campo).AsString()));
    return true;
}

ui::DataSource* ConsultaPagina::operator()(TFrCadastrosApl& w, const QString& ordem) const {
    return janela_ ? janela_(w, ordem) : (ModuloAplicacao().*modulo_)(ordem);
}

void InstalaPaginas(TFrCadastrosApl& w, const QList<LinhaPagina>& linhas) {
    for (const LinhaPagina& l : linhas) {
        auto* p = new registros::CadastroPagina(DefinicaoDe(w, l));
        NomeiaEdits(p, l);
        w.*l.pagina = p;
        w.*l.grade = p->Grade;
        if (l.guarda) {
            const GuardaModulo guarda = l.guarda;
            p->MotivoNaoExcluir = [guarda](const QString& chave) { return (ModuloAplicacao().*guarda)(chave); };
        }
        w.AdicionaPagina(p, l.caminho);
    }
}

}  // namespace cadastrosapl
