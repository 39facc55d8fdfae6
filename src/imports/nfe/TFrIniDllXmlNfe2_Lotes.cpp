// Maintenance of import batches and of the XML files behind them, from the
// NF-e XML import window: deleting one batch, deleting from disk the files
// whose rows have no access key, replacing a folder recorded for imported
// files, and the search of chosen folders for XML files, which records every
// file found in X901_COMP_XML_ENCONT and tells those already imported from
// the others.
//
// The first three act on the grids of the query pages (DBGrid1, DBGrid21,
// DBGrid24), found by name among the window's children.

#include "imports/nfe/TFrIniDllXmlNfe2.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "common/TFrPergunta.h"
#include "common/QueryPool.h"
#include "imports/nfe/ArquivoNotaXml.h"
#include "imports/nfe/TFrXmlDlgDiret2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "common/Geralbrevanton_4.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <pugixml.hpp>

#include <cstring>
#include <memory>

namespace {

void MostraFalha(const QString& texto) { ui::dialogs().Message(texto, QStringLiteral("ERRO"), ui::Dialogs::Icon::Error); }

// The dataset a grid of the window shows; nullptr when the grid or its
// query is missing.
fb::Query* DadosDaGrade(const QWidget* janela, const QString& nome) {
    auto* grade = janela->findChild<ui::DBGrid*>(nome);
    if (!grade || !grade->dataSource()) return nullptr;
    fb::Query* q = grade->dataSource()->DataSet();
    return q && q->Active() ? q : nullptr;
}

// The 44 digits of an access key held by a text ("NFe3511...", a bare
// key); empty when it holds none.
QString DigitosChave(const QString& texto) {
    static const QRegularExpression chave(QStringLiteral("\\d{44}"));
    const QRegularExpressionMatch m = chave.match(texto);
    return m.hasMatch() ? m.captured(0) : QString();
}

// The access key a file names: its infNFe's Id, or the chNFe of an event;
// empty for a file that names none or cannot be parsed.
QString ChaveDoArquivo(const QString& caminho) {
    QFile f(caminho);
    // leitura [QFile]: an XML note, parsed whole by pugixml
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default & ~pugi::parse_doctype)) return {};
    auto nomeLocal = [](const char* nome) {
        const char* dois = std::strrchr(nome, ':');
        return QString::fromUtf8(dois ? dois + 1 : nome);
    };
    QString chaveEvento;
    pugi::xml_node atual = doc.first_child();
    // Depth-first over the elements, without recursion.
    while (atual) {
        if (atual.type() == pugi::node_element) {
            const QString nome = nomeLocal(atual.name());
            if (nome == QLatin1String("infNFe")) {
                const QString id = DigitosChave(QString::fromUtf8(atual.attribute("Id").value()));
                if (!id.isEmpty()) return id;
            } else if (nome == QLatin1String("chNFe") && chaveEvento.isEmpty()) {
                chaveEvento = DigitosChave(QString::fromUtf8(atual.child_value()));
            }
        }
        if (atual.first_child()) {
            atual = atual.first_child();
            continue;
        }
        while (atual && !atual.next_sibling()) atual = atual.parent();
        if (atual) atual = atual.next_sibling();
    }
    return chaveEvento;
}

}  // namespace

// ================================================================ batches

void TFrIniDllXmlNfe2::Button63Click() {
    fb::Query* lotes = DadosDaGrade(this, QStringLiteral("DBGrid1"));
    if (!lotes || lotes->Eof()) {
        ui::dialogs().Message(QStringLiteral("nenhuma importação selecionada"));
        return;
    }
    ExcluiImportacao(lotes->FieldByName(QStringLiteral("CODIGO")).AsString());
}

void TFrIniDllXmlNfe2::ExcluiImportacao(const QString& codigo) {
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui a importação código ") + codigo)) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Vou perguntar novamente: exclui a importação código ") + codigo)) return;
    if (FrAguarde) FrAguarde->Mostra(QStringLiteral("excluindo arquivos da importação ") + codigo + QStringLiteral(". Aguarde"));
    QString falha;
    try {
        Dmxmlfb2().EsvaziaTabelasXmlImp(codigo);
    } catch (const std::exception& e) {
        falha = consulta::TextoDoErro(e);
    }
    if (FrAguarde) FrAguarde->hide();
    if (!falha.isEmpty()) MostraFalha(falha);
}

// ======================================================= files without key

void TFrIniDllXmlNfe2::Button47Click() {
    fb::Query* linhas = DadosDaGrade(this, QStringLiteral("DBGrid21"));
    if (!linhas) return;
    QList<LinhaArquivoXml> arquivos;
    for (linhas->First(); !linhas->Eof(); linhas->Next())
        arquivos << LinhaArquivoXml{linhas->FieldByName(QStringLiteral("PATHARQ")).AsString(),
                                    linhas->FieldByName(QStringLiteral("NOMEARQ")).AsString(),
                                    linhas->FieldByName(QStringLiteral("ID")).AsString()};
    const QStringList registro = ExcluiArquivosSemChave(arquivos);
    if (registro.isEmpty()) return;
    // The log goes on the page of the grid, under it.
    auto* grade = findChild<ui::DBGrid*>(QStringLiteral("DBGrid21"));
    QWidget* pagina = grade->parentWidget();
    auto* memo = pagina->findChild<QPlainTextEdit*>(QStringLiteral("Memo21"));
    if (!memo) {
        memo = new QPlainTextEdit(pagina);
        memo->setObjectName(QStringLiteral("Memo21"));
        memo->setReadOnly(true);
        memo->setAccessibleName(QStringLiteral("arquivos excluídos"));
        if (pagina->layout()) pagina->layout()->addWidget(memo);
    }
    memo->setPlainText(text::TextoParaJanela(registro));
}

QStringList TFrIniDllXmlNfe2::ExcluiArquivosSemChave(const QList<LinhaArquivoXml>& linhas) {
    QStringList registro;
    if (linhas.isEmpty()) return registro;
    // One confirmation, by the number typed back, before any file goes.
    std::unique_ptr<TFrPergunta> local;
    TFrPergunta* pergunta = FrPergunta;
    if (!pergunta) {
        local = std::make_unique<TFrPergunta>();
        pergunta = local.get();
    }
    if (!pergunta->Execute(QStringLiteral("exclui do disco os %1 arquivos xml sem chave de acesso listados, a começar por ")
                               .arg(linhas.size()) +
                           MontaCaminho(linhas.first().pasta, linhas.first().nome))) {
        registro << QStringLiteral("nenhum arquivo excluído");
        return registro;
    }
    LocalizadorArquivosNotaXml localizador;
    for (const LinhaArquivoXml& linha : linhas) {
        const ArquivoNotaXml arquivo = localizador.Localiza(linha.pasta, linha.nome, linha.id);
        const QString& caminho = arquivo.Caminho();
        if (arquivo.encontrado.isEmpty()) {
            registro << QStringLiteral("não encontrado: ") + caminho;
            if (Rotinasgerais::Pergunta(QStringLiteral("arquivos [") + caminho + QStringLiteral("] nãO encontrado.\nPára por aqui"))) {
                registro << QStringLiteral("arquivo não encontrado. Operação interrompida");
                MostraFalha(registro.last());
                return registro;
            }
            continue;
        }
        // A stored path without "?" is found without reading its file: it is
        // read here, so that no file goes that holds another note or none.
        if (!ArquivoEhDaNota(caminho, linha.id)) {
            registro << QStringLiteral("não excluído, o arquivo não é o da linha (outra nota ou nenhuma): ") + caminho;
            continue;
        }
        // escrita [QFile::remove]: the note's XML file the user asked to delete, its failure said
        if (!QFile::remove(caminho)) {
            registro << QStringLiteral("não excluído: ") + caminho;
            if (Rotinasgerais::Pergunta(QStringLiteral("arquivo [") + caminho + QStringLiteral("] NÃO FOI EXCLUÍDO.\nPára por aqui"))) {
                registro << QStringLiteral("exclusão não realizada. Operação interrompida");
                MostraFalha(registro.last());
                return registro;
            }
            continue;
        }
        registro << QStringLiteral("excluído: ") + caminho;
    }
    return registro;
}

// ================================================================ folders

void TFrIniDllXmlNfe2::Button52Click() {
    fb::Query* nomes = DadosDaGrade(this, QStringLiteral("DBGrid24"));
    if (!nomes || nomes->Eof()) {
        ui::dialogs().Message(QStringLiteral("nenhum arquivo selecionado"));
        return;
    }
    CorrigeDiretorio(nomes->FieldByName(QStringLiteral("PATHARQ")).AsString());
}

void TFrIniDllXmlNfe2::CorrigeDiretorio(const QString& antigo) {
    if (!Rotinasgerais::Pergunta(QStringLiteral("substiuir o nome do diretorio [") + antigo + QStringLiteral("] por outro")))
        return;
    TFrXmlDlgDiret2& dlg = XmlDlgDiret2();
    if (!dlg.Execute(antigo)) return;
    const QString novo = QDir::toNativeSeparators(dlg.Diretorio());
    if (Rotinasgerais::Pergunta(QStringLiteral("substituir o diretorio\n") + antigo + QStringLiteral(" pelo diretorio\n") + novo)) {
        ListaComando.clear();
        ListaComando << QStringLiteral("UPDATE ") + QLatin1String(TabXml::X000_ARQXML)
                     << QStringLiteral("SET PATHARQ = ") + Rotinasgerais::TrataStringFirebird(novo)
                     << QStringLiteral("WHERE PATHARQ = ") + Rotinasgerais::TrataStringFirebird(antigo);
        if (Rotinasgerais::Pergunta(ListaComando.join(QLatin1Char('\n')))) {
            try {
                Dmxmlfb2().EnviaComandoTexto(ListaComando.join(QLatin1Char('\n')));
            } catch (const std::exception& e) {
                MostraFalha(consulta::TextoDoErro(e));
            }
        }
    }
    if (MostraNomesArquivos) MostraNomesArquivos();
}

// ==================================================== not imported files

void TFrIniDllXmlNfe2::MontaPaginaBusca() {
    TabSheet11 = new QWidget;
    TabSheet11->setObjectName(QStringLiteral("TabSheet11"));
    auto* lay = new QVBoxLayout(TabSheet11);
    auto* titulo = new QLabel(QStringLiteral("DETECTA XML´s NÃO IMPORTADOS"), TabSheet11);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    lay->addWidget(titulo);
    PageControlTab11 = new ui::PageControl(TabSheet11);
    PageControlTab11->setObjectName(QStringLiteral("PageControlTab11"));
    lay->addWidget(PageControlTab11, 1);

    auto* definicao = new QWidget;
    definicao->setObjectName(QStringLiteral("TabSheet11_1"));
    auto* l1 = new QVBoxLayout(definicao);
    auto* grupo = new QGroupBox(QStringLiteral(" PASTAS SELECIONADAS PARA VERIFICAÇÃO "), definicao);
    auto* lg = new QVBoxLayout(grupo);
    ListBox5 = new QListWidget(grupo);
    ListBox5->setObjectName(QStringLiteral("ListBox5"));
    ListBox5->setAccessibleName(QStringLiteral("pastas selecionadas para verificação"));
    lg->addWidget(ListBox5);
    l1->addWidget(grupo, 1);
    Label71 = new QLabel(definicao);
    Label71->setObjectName(QStringLiteral("Label71"));
    l1->addWidget(Label71);
    auto* b1 = new QHBoxLayout;
    Button86 = NovoBotao(definicao, QStringLiteral("Button86"), QStringLiteral("SELECIONA E PASTA"));
    Button87 = NovoBotao(definicao, QStringLiteral("Button87"), QStringLiteral("Esvazia a lista de pastas"));
    Button88 = NovoBotao(definicao, QStringLiteral("Button88"), QStringLiteral("EFETUA A BUSCA"));
    for (QPushButton* b : {Button86, Button87, Button88}) b1->addWidget(b);
    b1->addStretch();
    l1->addLayout(b1);
    PageControlTab11->addPage(definicao, QStringLiteral("    Definição da Busca     "));

    auto* resultado = new QWidget;
    resultado->setObjectName(QStringLiteral("TabSheet11_2"));
    auto* l2 = new QVBoxLayout(resultado);
    PageControlTab11_2 = new ui::PageControl(resultado);
    PageControlTab11_2->setObjectName(QStringLiteral("PageControlTab11_2"));
    l2->addWidget(PageControlTab11_2);
    auto lista = [](QWidget* pai, const char* nome, const char* rotulo, QLayout* em) {
        auto* r = new QLabel(QString::fromUtf8(rotulo), pai);
        auto* l = new QListWidget(pai);
        l->setObjectName(QString::fromLatin1(nome));
        r->setBuddy(l);
        em->addWidget(r);
        em->addWidget(l);
        return l;
    };
    auto* localizados = new QWidget;
    auto* ll = new QHBoxLayout(localizados);
    auto* c9 = new QVBoxLayout;
    auto* c10 = new QVBoxLayout;
    ListBox9 = lista(localizados, "ListBox9", "&pastas:", c9);
    ListBox10 = lista(localizados, "ListBox10", "&arquivos:", c10);
    ll->addLayout(c9, 1);
    ll->addLayout(c10, 1);
    PageControlTab11_2->addPage(localizados, QStringLiteral("       XML´s LOCALIZADOS          "));
    auto* importados = new QWidget;
    auto* li = new QVBoxLayout(importados);
    ListBox6 = lista(importados, "ListBox6", "arquivos &já importados:", li);
    PageControlTab11_2->addPage(importados, QStringLiteral("         XML´s JÁ IMPORTADOS           "));
    auto* naoImportados = new QWidget;
    auto* ln = new QHBoxLayout(naoImportados);
    auto* c7 = new QVBoxLayout;
    auto* c8 = new QVBoxLayout;
    ListBox7 = lista(naoImportados, "ListBox7", "arquivos &não importados:", c7);
    ListBox8 = lista(naoImportados, "ListBox8", "nas &pastas:", c8);
    ln->addLayout(c7);
    ln->addLayout(c8);
    PageControlTab11_2->addPage(naoImportados, QStringLiteral("     XML´s AINDA NÃO IMPORTADOS     "));
    auto* resumo = new QWidget;
    auto* lr = new QVBoxLayout(resumo);
    auto* rr = new QLabel(QStringLiteral("&resumo por pasta:"), resumo);
    DBGrid36 = new QTableWidget(0, 4, resumo);
    DBGrid36->setObjectName(QStringLiteral("DBGrid36"));
    DBGrid36->setHorizontalHeaderLabels({QStringLiteral("PASTA"), QStringLiteral("ENCONTRADOS"),
                                         QStringLiteral("JA_IMPORTADOS"), QStringLiteral("NAO_IMPORTADOS")});
    DBGrid36->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rr->setBuddy(DBGrid36);
    lr->addWidget(rr);
    lr->addWidget(DBGrid36);
    PageControlTab11_2->addPage(resumo, QStringLiteral("           RESUMO COMPARATIVO       "));
    PageControlTab11->addPage(resultado, QStringLiteral("    Resultado da Busca    "));

    auto* b2 = new QHBoxLayout;
    b2->addStretch();
    BitBtn45 = NovoBotao(TabSheet11, QStringLiteral("BitBtn45"), QStringLiteral("&Retornar"));
    b2->addWidget(BitBtn45);
    lay->addLayout(b2);

    connect(Button86, &QPushButton::clicked, this, [this] { Button86Click(); });
    connect(Button87, &QPushButton::clicked, this, [this] { ListBox5->clear(); });
    connect(Button88, &QPushButton::clicked, this, [this] { Button88Click(); });
    connect(BitBtn45, &QPushButton::clicked, this, [this] { MostraPaginaPrincipal(); });
    DefineRetornar(BitBtn45);
    AdicionaPagina(TabSheet11, QStringLiteral("não importados"));
    LigaBotaoPrincipal(QStringLiteral("Button85"), [this] {
        PageControlTab11->setActivePageIndex(0);
        MostraPagina(TabSheet11);
    });
}

void TFrIniDllXmlNfe2::Button86Click() {
    try {
        QString inicio = LeIniXml(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTAXML"), Rotinasgerais::DiretorioAplicacao());
        if (!Rotinasgerais::ExisteDiretorio(inicio)) inicio = Rotinasgerais::DiretorioAplicacao();
        TFrXmlDlgDiret2& dlg = XmlDlgDiret2();
        if (!dlg.ExecuteComFiltro(QStringLiteral("ARQUIVOS XML´s|*.xml"), inicio)) return;
        ListaPastasBusca.clear();
        Rotinasgerais::ListaSubdiretorios(QDir::toNativeSeparators(dlg.Diretorio()), ListaPastasBusca, 0, true);
        AcrescentaPastas(ListBox5, ListaPastasBusca);
    } catch (const Rotinasgerais::Erro& e) {
        MostraFalha(e.message());
    }
}

void TFrIniDllXmlNfe2::GravaXmlEncontrado(const QString& pasta, const QString& texto) {
    Tdmxmlfb2& xml = Dmxmlfb2();
    const QString tabela = QLatin1String(TabXml::X901_COMP_XML_ENCONT);
    const int chave = xml.ProximoCodigo(tabela);
    ListaColunas.clear();
    ListaValores.clear();
    ListaColunas << QStringLiteral("INSERT INTO ") + tabela << QStringLiteral("(") << QStringLiteral("CODIGO,")
                 << QStringLiteral("TEXTO,") << QStringLiteral("DIR,") << QStringLiteral("NOME_ARQ") << QStringLiteral(")");
    ListaValores << QStringLiteral("VALUES (") << QString::number(chave) + QStringLiteral(",")
                 << Rotinasgerais::TrataStringFirebird(texto) + QStringLiteral(",")
                 << Rotinasgerais::TrataStringFirebird(pasta) + QStringLiteral(",")
                 << Rotinasgerais::TrataStringFirebird(texto) << QStringLiteral(")");
    xml.EnviaComandoDb(ListaColunas + ListaValores);
}

void TFrIniDllXmlNfe2::Button88Click() {
    for (QListWidget* l : {ListBox6, ListBox7, ListBox8, ListBox9, ListBox10}) l->clear();
    Label71->clear();
    DBGrid36->setRowCount(0);
    Tdmxmlfb2& xml = Dmxmlfb2();
    const QString tabela = QLatin1String(TabXml::X901_COMP_XML_ENCONT);
    try {
        // What each folder holds, gathered before anything is recorded.
        struct Pasta {
            QString caminho;
            QStringList nomes;
        };
        QList<Pasta> pastas;
        int arquivos = 0;
        for (int i = 0; i < ListBox5->count(); ++i) {
            Pasta p{ListBox5->item(i)->text(), {}};
            Rotinasgerais::ListaArquivosMascara(QStringLiteral("*.xml"), p.caminho, p.nomes);
            arquivos += int(p.nomes.size());
            pastas << p;
        }
        // One question for the whole search.
        const bool grava = Rotinasgerais::Pergunta(
            QStringLiteral("registra em %1 os %2 arquivos xml encontrados em %3 pastas").arg(tabela).arg(arquivos).arg(pastas.size()));
        if (grava) {
            xml.EnviaComandoTexto(QStringLiteral("DELETE FROM ") + tabela);
            fb::Query consulta(xml.db, &xml.tr);
            Rotinasfirebird::AcertaGeneratorMaxCodigo(xml.qr(), consulta, tabela);
            consulta.Close();
        }
        // The files already imported: by folder and name, or by key. A
        // stored path with "?" names its file as a note's file is found.
        QSet<QString> porNome, porChave;
        {
            fb::Query q(xml.db, &xml.tr);
            q.setSql(QStringLiteral("SELECT PATHARQ, NOMEARQ, INFNFE_ID FROM ") + QLatin1String(TabXml::X000_ARQXML));
            q.Open();
            LocalizadorArquivosNotaXml localizador;
            for (q.First(); !q.Eof(); q.Next()) {
                const QString caminho = MontaCaminho(q.Fields(0).AsString(), q.Fields(1).AsString());
                if (!caminho.contains(QLatin1Char('?')))
                    porNome.insert(QDir::cleanPath(caminho));
                else if (const QString achado =
                             localizador.Localiza(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString())
                                 .encontrado;
                         !achado.isEmpty())
                    porNome.insert(QDir::cleanPath(achado));
                const QString chave = DigitosChave(q.Fields(2).AsString());
                if (!chave.isEmpty()) porChave.insert(chave);
            }
            q.Close();
        }
        int contador = 0;
        for (const Pasta& p : pastas) {
            const QString linhaPasta = QStringLiteral("encontrados ") + Rotinasgerais::Str(p.nomes.size()) +
                                       QStringLiteral(" em ") + p.caminho;
            ListBox9->addItem(text::TextoParaJanela(linhaPasta));
            if (grava) GravaXmlEncontrado(p.caminho, linhaPasta);
            int importados = 0;
            for (const QString& nome : p.nomes) {
                ++contador;
                const QString linha = Rotinasgerais::IntComZeros(contador, 6) + QStringLiteral(" -> ") + nome;
                ListBox10->addItem(text::TextoParaJanela(linha));
                if (grava) GravaXmlEncontrado(p.caminho, linha);
                const QString caminho = MontaCaminho(p.caminho, nome);
                bool importado = porNome.contains(QDir::cleanPath(caminho));
                if (!importado) {
                    const QString chave = ChaveDoArquivo(caminho);
                    importado = !chave.isEmpty() && porChave.contains(chave);
                }
                if (importado) {
                    ++importados;
                    ListBox6->addItem(text::TextoParaJanela(caminho));
                } else {
                    ListBox7->addItem(text::TextoParaJanela(nome));
                    ListBox8->addItem(text::TextoParaJanela(p.caminho));
                }
                Label71->setText(QString::number(contador));
                Label71->repaint();
            }
            const int r = DBGrid36->rowCount();
            DBGrid36->insertRow(r);
            const QString celulas[] = {p.caminho, QString::number(p.nomes.size()), QString::number(importados),
                                       QString::number(p.nomes.size() - importados)};
            for (int c = 0; c < 4; ++c)
                DBGrid36->setItem(r, c, new QTableWidgetItem(text::TextoParaJanela(celulas[c])));
        }
        DBGrid36->resizeColumnsToContents();
    } catch (const std::exception& e) {
        MostraFalha(consulta::TextoDoErro(e));
        return;
    }
    ui::dialogs().Message(QStringLiteral("operação concluída"));
}
