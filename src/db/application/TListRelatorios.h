#pragma once

// The report catalogue: the fixed list of the anticipation reports that make
// up the printed bundle of an audit (number, category, title and the stem of
// the PDF file name), built in memory at every ENTRAR; and the output folders
// of the reports under the program folder.

#include "records/Classe_tinfempestab_2.h"

#include <QList>
#include <QString>
#include <QStringList>

// Categories of the catalogue, by index.
constexpr int CategoriaAntComum = 0;
constexpr int CategoriaAntTot = 1;
constexpr int CategoriaAntParc = 2;
// Highest valid category index.
constexpr int UltimaCategoriaRelatorio = 2;

// Key ("AntComum", "AntTot", "AntParc") and title of a category; empty
// outside 0..2.
QString ChaveCategoriaRelatorio(int categoria);
QString TituloCategoriaRelatorio(int categoria);

// One catalogue entry.
class TInfRelatorio {
public:
    bool Ok = false;
    QString Sequencia;
    QString Codigo;
    int Numero = 0;
    QString Categoria;
    QString TituloCategoria;
    QString NomeArquivo;
    QString Descricao;
    QString DescricaoCurta;

    TInfRelatorio() { Limpa(); }

    void Limpa();
    void Atribui(const QString& sequencia, const QString& codigo, int numero, const QString& categoria,
                 const QString& tituloCategoria, const QString& nomeArquivo, const QString& descricao,
                 const QString& descricaoCurta);
    // "(" + Codigo + ") " + TituloCategoria + " - " + Descricao
    QString Titulo() const;
    // Codigo + "_" + Categoria + "_" + NomeArquivo + ".pdf"
    QString NomeArquivoPdf() const;
    // Codigo + "_" + ano + "_" + Categoria + "_" + NomeArquivo
    QString NomeArquivoAno(const QString& ano) const;
    QString NomeArquivoPdfAno(const QString& ano) const;
};

// The record of one divider page of the anticipation annexes.
class TInfDivAnexoRels {
public:
    bool Ok = false;
    QString Titulo;
    QString Exercicio;
    int Orientacao = 0;  // 2: landscape
    int TipoDivis = 0;   // 1 total, 2 partial, 3 both
    TInfEstab_2 Estab;

    TInfDivAnexoRels() { Limpa(); }
    void Limpa();
};

// The catalogue.
class TListRelatorios {
public:
    TListRelatorios() { Limpa(); }

    bool Ok = false;

    void Limpa();
    void Adiciona(const TInfRelatorio& entrada);
    int Count() const { return int(itens_.size()); }
    // The entry at position i (from 0); outside the list raises
    // std::out_of_range.
    const TInfRelatorio& Item(int i) const;
    // The first entry whose Codigo equals codigo exactly; nullptr when none.
    const TInfRelatorio* PegaPorCodigo(const QString& codigo) const;
    QString TituloRelatorio(int numero) const;
    QString TituloRelatorioUltimo(int numero) const;
    // Appends the titles of the category (not clearing linhas) and returns
    // the whole text of linhas.
    QString TitulosDaCategoria(const QString& categoria, QStringList& linhas) const;
    QString ListaCodigos(QStringList& linhas);
    QString NomesArquivosPdf(QStringList& linhas) const;
    // Raises Rotinasgerais::Erro for a category outside 0..2.
    QString NomesArqRelatAnt(int categoria, QStringList& linhas, const QString& ano) const;
    void CriaPdfsVazios(const QString& pasta) const;
    QString AnexosAntTotal(QStringList& linhas, int nivel, int numero);
    QString AnexosAntParcial(QStringList& linhas, int nivel, int numero);
    QString AnexosAntAmbas(QStringList& linhas, int nivel, int numero);

private:
    QString anexos(int categoria, QStringList& linhas, int nivel, int numero, bool ambas);

    QList<TInfRelatorio> itens_;
    QStringList rascunho_;
};

// The program's one catalogue.
extern TListRelatorios ListaRelatorios;

// Empties the catalogue, appends the twenty entries, sets Ok and makes the
// catalogue the source of the planned-report fill of the application
// database.
void PreencheListaRelatorios();
// What ENTRAR calls: the same.
void MontaCatalogoRelatorios();

// The text of a line list: every line followed by CR LF.
QString TextoLinhas(const QStringList& linhas);

QString ListaAnexosAntTotal(QStringList& linhas, int nivel, int numero);
QString ListaAnexosAntParcial(QStringList& linhas, int nivel, int numero);
QString ListaAnexosAntAmbas(QStringList& linhas, int nivel, int numero);
QString NomesArqRelatAntCategorias(QStringList& linhas, const QString& ano);
// Drops a leading "SELECIONE..." line from anos itself, then the names of
// every remaining year followed by an empty line.
QString NomesArqRelatAntAnos(QStringList& linhas, QStringList& anos);

// ---- output folders (created when missing, returned without a trailing separator)

// The name of a taxpayer as a folder name: trimmed, cut to 20 characters,
// ASCII letters, digits and blanks only.
QString SegmentoNomeContribuinte(const QString& nome);
QString PastaDadosPn();
QString PastaDadosPnContribuinte(const QString& nome);
QString PastaResultadosContribuinte(const QString& nome);
QString PastaPafResultados(const QString& nome, const QString& texto);
// The same, the messages of the levels that cannot be created appended to
// falhas instead of shown.
QString PastaPafResultados(const QString& nome, const QString& texto, QStringList& falhas);
QString PastaRelatPdfs();
QString PastaRelatContribuinte(const QString& nome);
QString PastaTodosOsAnos(const QString& nome);
QString PastaAntecip(const QString& nome);
// One placeholder PDF per catalogued report in PastaAntecip(nome).
void PreparaPastaAntecip(const QString& nome);
// The same two under the names the query module's folder walk knows them by:
// the company's report folder, and its whole folder set with the placeholders.
inline QString PastaEmpresaRelatPdfs(const QString& nome) { return PastaRelatContribuinte(nome); }
inline void CriaPastasRelatEmpresa(const QString& nome) { PreparaPastaAntecip(nome); }
